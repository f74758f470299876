// Dialogs: a yes/no question, a message box, text input and number input. Every dialog
// answers through poll(), at the earliest at the start of the next frame, with its id.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembo {

enum class DialogKind { question, message, text, number };

struct DialogAnswer {
    int id = 0;
    DialogKind kind = DialogKind::message;
    bool ok = false;    // false: cancelled (or, for a question, closed without an answer)
    bool yes = false;   // question: the answer; false unless answered yes
    std::string text;   // text input: what was typed; number input: the text it came from
    double number = 0;  // number input: the whole number typed
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int ask(const std::string& question) = 0;
    // A modal yes/no question answered at once: the game waits until the player answers.
    virtual bool question(const std::string& text) = 0;
    // The store's rating prompt: a question with its own two captions; yes opens `url`
    // (the store page, a setting). Nothing comes back to the game.
    virtual void rating_prompt(const std::string& text, const std::string& yes_caption,
                               const std::string& later_caption, const std::string& url) = 0;
    virtual int show_message(const std::string& text) = 0;
    virtual int get_string(const std::string& prompt, const std::string& default_text) = 0;
    virtual int get_integer(const std::string& prompt, double default_value) = 0;
    virtual std::vector<DialogAnswer> poll() = 0;
};

struct OpenDialog {
    int id = 0;
    DialogKind kind = DialogKind::message;
    std::string text;  // the question, message or prompt
    std::string default_text;
    double default_number = 0;
    std::string yes_caption, no_caption;  // a question's own captions; empty: yes and no
};

// A typed answer read as a whole number: surrounding white space allowed, a real is
// rounded to the nearest whole number; nothing for anything else.
bool dialog_number(std::string_view typed, double& out);

// The window's form: dialogs wait in order; the window shows open_dialog() over the game
// and calls one of the answers when the player closes it. Each answer closes the open
// dialog and reaches the game at the next poll.
class PendingDialogs : public Dialogs {
public:
    int ask(const std::string& question) override;
    // Runs the window's modal loop (set by the window); no loop: the answer is no.
    bool question(const std::string& text) override;
    void rating_prompt(const std::string& text, const std::string& yes_caption, const std::string& later_caption,
                       const std::string& url) override;
    void set_modal(std::function<bool(const OpenDialog&)> loop) { modal_ = std::move(loop); }
    // How a yes opens a page (the window's; none: the page is not opened).
    void set_url_opener(std::function<void(const std::string&)> open) { open_url_ = std::move(open); }
    int show_message(const std::string& text) override;
    int get_string(const std::string& prompt, const std::string& default_text) override;
    int get_integer(const std::string& prompt, double default_value) override;
    std::vector<DialogAnswer> poll() override;

    // The dialog to show now, or null.
    const OpenDialog* open_dialog() const { return open_.empty() ? nullptr : &open_.front(); }
    std::size_t waiting() const { return open_.size(); }

    void answer_yes_no(bool yes);          // a question
    void answer_text(const std::string&);  // a text input, or a number input as typed
    void answer_ok();                      // a message box; on an input: its default value
    void cancel();                         // closes any dialog without an answer

private:
    int open(DialogKind kind, const std::string& text, const std::string& default_text, double n);
    void close(DialogAnswer answer);
    std::deque<OpenDialog> open_;
    std::vector<DialogAnswer> ready_;
    int next_id_ = 1;
    std::function<bool(const OpenDialog&)> modal_;
    std::function<void(const std::string&)> open_url_;
};

// The headless form, and the tests' fake: answers come from queues that a script or test
// fills ("answer yes|no" -> push_answer, "text STRING" -> push_text) and are given at the
// next poll to every dialog opened since the last one, in order. A question takes the
// next yes/no (none queued: no); a text or number input takes the next text (none queued:
// cancelled with an empty text; a number input whose text is no number: cancelled too);
// a message box is closed with OK. asked() logs every dialog opened.
class ScriptedDialogs : public Dialogs {
public:
    int ask(const std::string& question) override;
    // Takes the next queued yes/no at once (none queued: no) and logs the question.
    bool question(const std::string& text) override;
    // Answered like a question; a yes logs the page in opened() instead of opening it.
    void rating_prompt(const std::string& text, const std::string& yes_caption, const std::string& later_caption,
                       const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    int show_message(const std::string& text) override;
    int get_string(const std::string& prompt, const std::string& default_text) override;
    int get_integer(const std::string& prompt, double default_value) override;
    std::vector<DialogAnswer> poll() override;

    void push_answer(bool yes) { yes_no_.push_back(yes); }
    void push_text(std::string text) { texts_.push_back(std::move(text)); }
    const std::vector<OpenDialog>& asked() const { return asked_; }

private:
    int open(DialogKind kind, const std::string& text, const std::string& default_text, double n);
    std::deque<bool> yes_no_;
    std::deque<std::string> texts_;
    std::vector<OpenDialog> unanswered_;
    std::vector<OpenDialog> asked_;
    std::vector<std::string> opened_;
    int next_id_ = 1;
};

using FakeDialogs = ScriptedDialogs;

}  // namespace zembo
