/*
 * Implements the dialogs for the window and for scripted runs. An asynchronous dialog gets an id
 * and waits in a queue until it is answered, and poll hands its answer over under that id.
 * PendingDialogs is answered from outside, front dialog first; ScriptedDialogs makes up its
 * answers inside poll from queued input. question() and rating_prompt() bypass poll in both and
 * are decided before they return.
 */
#include "platform/dialogs.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace zembo {

namespace {

// Starts as a cancelled answer: ok and yes are false, the text is empty and the number is 0.
DialogAnswer answer_of(const OpenDialog& d) {
    DialogAnswer a;
    a.id = d.id;
    a.kind = d.kind;
    return a;
}

// The answer of a text or number input given typed text.
DialogAnswer typed_answer(const OpenDialog& d, const std::string& typed) {
    DialogAnswer a = answer_of(d);
    a.text = typed;
    // Any text is accepted for a text input, even an empty one. A number input that does not parse
    // keeps the typed text, with ok false and number 0.
    a.ok = d.kind == DialogKind::text || dialog_number(typed, a.number);
    return a;
}

}  // namespace

// Leaves out untouched when it returns false.
bool dialog_number(std::string_view typed, double& out) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!typed.empty() && space(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && space(typed.back())) typed.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed here. Without the check after
    // it, "+-5" would then read as -5.
    if (!typed.empty() && typed.front() == '+') {
        typed.remove_prefix(1);
        if (!typed.empty() && typed.front() == '-') return false;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), v);
    // The whole text must be used up, so "12abc" fails; from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (ec != std::errc() || end != typed.data() + typed.size() || !std::isfinite(v)) return false;
    // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
    out = std::round(v);
    return true;
}

// Window form ------------------------------------------------------------------------

int PendingDialogs::open(DialogKind kind, const std::string& text, const std::string& default_text,
                         double n) {
    int id = next_id_++;
    open_.push_back(OpenDialog{id, kind, text, default_text, n, {}, {}});
    return id;
}

int PendingDialogs::ask(const std::string& question) { return open(DialogKind::question, question, {}, 0); }
int PendingDialogs::show_message(const std::string& text) { return open(DialogKind::message, text, {}, 0); }
int PendingDialogs::get_string(const std::string& prompt, const std::string& default_text) {
    return open(DialogKind::text, prompt, default_text, 0);
}
int PendingDialogs::get_integer(const std::string& prompt, double default_value) {
    return open(DialogKind::number, prompt, {}, default_value);
}

std::vector<DialogAnswer> PendingDialogs::poll() {
    std::vector<DialogAnswer> out = std::move(ready_);
    ready_.clear();
    return out;
}

// Takes the answer by value, since pop_front() destroys the dialog it was built from. open_ must
// not be empty.
void PendingDialogs::close(DialogAnswer answer) {
    open_.pop_front();
    ready_.push_back(std::move(answer));
}

void PendingDialogs::answer_yes_no(bool yes) {
    if (open_.empty() || open_.front().kind != DialogKind::question) return;
    DialogAnswer a = answer_of(open_.front());
    a.ok = true;
    a.yes = yes;
    close(std::move(a));
}

// Ignored unless an input is in front. A number input closes even when the text is no number, so
// the player is not asked again.
void PendingDialogs::answer_text(const std::string& typed) {
    if (open_.empty()) return;
    const OpenDialog& d = open_.front();
    if (d.kind != DialogKind::text && d.kind != DialogKind::number) return;
    close(typed_answer(d, typed));
}

void PendingDialogs::answer_ok() {
    if (open_.empty()) return;
    const OpenDialog& d = open_.front();
    DialogAnswer a = answer_of(d);
    switch (d.kind) {
        case DialogKind::question: return;  // a question needs yes or no
        case DialogKind::message: a.ok = true; break;
        case DialogKind::text:
            a.ok = true;
            a.text = d.default_text;
            break;
        case DialogKind::number:
            a.ok = true;
            // The default is passed on as given, without the rounding that typed numbers get.
            a.number = d.default_number;
            break;
    }
    close(std::move(a));
}

void PendingDialogs::cancel() {
    if (open_.empty()) return;
    close(answer_of(open_.front()));
}

// Scripted form ----------------------------------------------------------------------

int ScriptedDialogs::open(DialogKind kind, const std::string& text, const std::string& default_text,
                          double n) {
    int id = next_id_++;
    OpenDialog d{id, kind, text, default_text, n, {}, {}};
    // Kept twice: poll() empties unanswered_, while asked_ stays as the log.
    unanswered_.push_back(d);
    asked_.push_back(std::move(d));
    return id;
}

int ScriptedDialogs::ask(const std::string& question) { return open(DialogKind::question, question, {}, 0); }

// Never enters open_ and takes no id, so dialogs already waiting keep their place and poll()
// reports nothing for it.
bool PendingDialogs::question(const std::string& text) {
    OpenDialog d;
    d.kind = DialogKind::question;
    d.text = text;
    return modal_ ? modal_(d) : false;
}

void PendingDialogs::rating_prompt(const std::string& text, const std::string& yes_caption,
                                   const std::string& later_caption, const std::string& url) {
    OpenDialog d;
    d.kind = DialogKind::question;
    d.text = text;
    d.yes_caption = yes_caption;
    d.no_caption = later_caption;
    // The page opens only if a modal loop is set, the player says yes and an opener is set.
    if (modal_ && modal_(d) && open_url_) open_url_(url);
}

void ScriptedDialogs::rating_prompt(const std::string& text, const std::string& yes_caption,
                                    const std::string& later_caption, const std::string& url) {
    if (question(text)) opened_.push_back(url);
    // question() has just logged this prompt, so it is the last entry; the captions are added to
    // it afterwards.
    asked_.back().yes_caption = yes_caption;
    asked_.back().no_caption = later_caption;
}

// Draws on the same yes/no queue as poll(), but at once. With yes and no queued, an ask() followed
// by a question() gives the yes to the question and leaves the no for the earlier ask().
bool ScriptedDialogs::question(const std::string& text) {
    OpenDialog d;
    d.id = next_id_++;
    d.kind = DialogKind::question;
    d.text = text;
    asked_.push_back(d);
    if (yes_no_.empty()) return false;
    const bool yes = yes_no_.front();
    yes_no_.pop_front();
    return yes;
}
int ScriptedDialogs::show_message(const std::string& text) { return open(DialogKind::message, text, {}, 0); }
int ScriptedDialogs::get_string(const std::string& prompt, const std::string& default_text) {
    return open(DialogKind::text, prompt, default_text, 0);
}
int ScriptedDialogs::get_integer(const std::string& prompt, double default_value) {
    return open(DialogKind::number, prompt, {}, default_value);
}

std::vector<DialogAnswer> ScriptedDialogs::poll() {
    std::vector<DialogAnswer> out;
    for (const auto& d : unanswered_) {
        DialogAnswer a = answer_of(d);
        switch (d.kind) {
            case DialogKind::question:
                // Counts as answered even with the queue empty; yes then stays false.
                a.ok = true;
                if (!yes_no_.empty()) {
                    a.yes = yes_no_.front();
                    yes_no_.pop_front();
                }
                break;
            case DialogKind::message: a.ok = true; break;
            case DialogKind::text:
            case DialogKind::number:
                if (!texts_.empty()) {
                    // Replaces the cancelled answer made above; id and kind come from the same
                    // dialog. With no text queued, that cancelled answer goes out as it is.
                    a = typed_answer(d, texts_.front());
                    texts_.pop_front();
                }
                break;
        }
        out.push_back(std::move(a));
    }
    // Each dialog is answered by one poll only, whether or not input was queued for it.
    unanswered_.clear();
    return out;
}

}  // namespace zembo
