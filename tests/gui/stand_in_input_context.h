#pragma once
// The platform's input context in the GUI tests: it stands in for ibus or fcitx5 as Qt's plugins
// of them behave with a Hangul engine or a scripted one (conversion, pinyin). What a keystroke
// makes the engine send reaches the focus object a moment later, one event at a time, as the
// framework's messages do; a reset or a change of the focus object is answered as each answers
// it. Switched off it does nothing, as the offscreen platform without one.
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <qpa/qplatforminputcontext.h>

#include <deque>

namespace tav::test {

class StandInInputContext : public QPlatformInputContext {
 public:
  enum class Framework {
    Off,
    // reset() and a focus moving to a widget that takes an input method: the engine commits
    // what it composes, and the commit arrives after what was already sent.
    IBus,
    // reset(): the engine drops what it composes. A focus moving: what the widget was last shown
    // composing is committed to the widget the focus leaves, at once; the engine drops the rest.
    Fcitx5,
  };
  // One message of the framework: a pre-edit (with its formats), a commit, a key it lets through.
  struct Sent {
    enum Kind { Preedit, Commit, KeyPress, KeyRelease } kind;
    QString text;
    QList<QInputMethodEvent::Attribute> attributes = {};
    int key = 0;
  };

  // The one the test program runs with, or null where it runs with a real one.
  static StandInInputContext* running();

  void start(Framework framework);
  void stop() { start(Framework::Off); }

  // Keys of the two-set Hangul keyboard, by their letters ("ㅎㅏㄴ"): the engine puts them
  // together into syllables and sends, for each key, the commit of a finished syllable and the
  // pre-edit of the next one in separate events, then the key's release, which it lets through.
  void hangul(const QString& jamo);
  // A key the engine lets through: it commits what it composes first.
  void key(int key, const QString& text = {});
  // What a keystroke of a scripted engine sends, and what the engine composes afterwards.
  void script(const QList<Sent>& sent, const QString& composingAfter);
  // Whether everything sent has arrived.
  bool settled() const { return queue_.empty(); }
  // Waits until it has.
  bool waitSettled();
  int resets() const { return resets_; }

  bool isValid() const override { return true; }
  void reset() override;
  void setFocusObject(QObject* object) override;

 private:
  void post(const Sent& sent);
  void deliver();
  void flush();  // commits what the Hangul engine composes
  QString syllable() const;

  Framework framework_ = Framework::Off;
  std::deque<Sent> queue_;
  QObject* focus_ = nullptr;  // the focus object Qt last named
  QString shown_;             // the pre-edit the focus object was last sent
  QString scripted_;          // what a scripted engine composes
  int lead_ = -1, vowel_ = -1;  // the Hangul engine's syllable: its letters' indexes
  QChar tail_;                  // and its final consonant
  int resets_ = 0;
};

}  // namespace tav::test
