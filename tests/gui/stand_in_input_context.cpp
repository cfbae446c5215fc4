// Compiled alone (tests/CMakeLists.txt): its plugin is registered as one built into the program.
#include "gui/stand_in_input_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <qpa/qplatforminputcontextplugin_p.h>

#include "gui/waits.h"

namespace tav::test {

namespace {

// The letters of a Hangul syllable in Unicode's order: leads, vowels, finals (index 0: none).
const QString kLeads = QStringLiteral("ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ");
const QString kVowels = QStringLiteral("ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ");
const QString kTails = QStringLiteral(" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ");

StandInInputContext* g_running = nullptr;

}  // namespace

StandInInputContext* StandInInputContext::running() { return g_running; }

void StandInInputContext::start(Framework framework) {
  framework_ = framework;
  queue_.clear();
  shown_.clear();
  scripted_.clear();
  lead_ = vowel_ = -1;
  tail_ = QChar();
  resets_ = 0;
  g_running = this;
}

bool StandInInputContext::waitSettled() {
  return WaitUntil([this] { return settled(); });
}

void StandInInputContext::post(const Sent& sent) {
  queue_.push_back(sent);
  QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
}

// Each message goes where the focus is when it arrives, as Qt's plugins send it.
void StandInInputContext::deliver() {
  if (queue_.empty()) return;
  const Sent sent = queue_.front();
  queue_.pop_front();
  if (sent.kind == Sent::KeyPress || sent.kind == Sent::KeyRelease) {
    if (QWidget* to = QApplication::focusWidget()) {
      QKeyEvent event(sent.kind == Sent::KeyPress ? QEvent::KeyPress : QEvent::KeyRelease, sent.key, Qt::NoModifier,
                      sent.text);
      QCoreApplication::sendEvent(to, &event);
    }
    return;
  }
  QObject* to = QGuiApplication::focusObject();
  if (!to) return;
  if (sent.kind == Sent::Preedit) {
    shown_ = sent.text;
    QInputMethodEvent event(sent.text, sent.attributes);
    QCoreApplication::sendEvent(to, &event);
  } else {
    shown_.clear();
    QInputMethodEvent event;
    event.setCommitString(sent.text);
    QCoreApplication::sendEvent(to, &event);
  }
}

QString StandInInputContext::syllable() const {
  if (lead_ >= 0 && vowel_ >= 0)
    return QChar(0xAC00 + (lead_ * 21 + vowel_) * 28 + (tail_.isNull() ? 0 : int(kTails.indexOf(tail_))));
  if (lead_ >= 0) return kLeads.at(lead_);
  if (vowel_ >= 0) return kVowels.at(vowel_);
  return {};
}

// The Hangul engine's rules, as far as the tests' words need them: a lead, a vowel and a final
// make a syllable; a consonant that cannot join it begins the next; a vowel after a final takes
// that final as the lead of the next syllable. Letters that make no syllable stand alone.
void StandInInputContext::hangul(const QString& jamo) {
  for (const QChar letter : jamo) {
    QString committed;
    const int lead = int(kLeads.indexOf(letter)), vowel = int(kVowels.indexOf(letter));
    if (vowel >= 0) {
      if (lead_ >= 0 && vowel_ < 0) {
        vowel_ = vowel;
      } else if (lead_ >= 0 && !tail_.isNull()) {
        const QChar moved = tail_;
        tail_ = QChar();
        committed = syllable();
        lead_ = int(kLeads.indexOf(moved)), vowel_ = vowel;
      } else {
        committed = syllable();
        lead_ = -1, vowel_ = vowel;
      }
    } else if (lead >= 0) {
      if (lead_ >= 0 && vowel_ >= 0 && tail_.isNull() && kTails.indexOf(letter) > 0) {
        tail_ = letter;
      } else {
        committed = syllable();
        lead_ = lead, vowel_ = -1, tail_ = QChar();
      }
    }
    if (!committed.isEmpty()) {
      if (framework_ == Framework::IBus) post({Sent::Preedit, {}});
      post({Sent::Commit, committed});
    }
    post({Sent::Preedit, syllable()});
    post({Sent::KeyRelease, {}, {}, Qt::Key_A});
  }
}

void StandInInputContext::flush() {
  const QString composing = syllable() + scripted_;
  lead_ = vowel_ = -1;
  tail_ = QChar();
  scripted_.clear();
  if (composing.isEmpty()) return;
  if (framework_ == Framework::IBus) post({Sent::Preedit, {}});
  post({Sent::Commit, composing});
}

void StandInInputContext::key(int key, const QString& text) {
  flush();
  post({Sent::KeyPress, text, {}, key});
  post({Sent::KeyRelease, text, {}, key});
}

void StandInInputContext::script(const QList<Sent>& sent, const QString& composingAfter) {
  for (const Sent& s : sent) post(s);
  scripted_ = composingAfter;
}

void StandInInputContext::reset() {
  if (framework_ == Framework::Off) return;
  ++resets_;
  if (framework_ == Framework::IBus) {
    flush();
    return;
  }
  const bool composing = !syllable().isEmpty() || !scripted_.isEmpty();
  lead_ = vowel_ = -1;
  tail_ = QChar();
  scripted_.clear();
  if (composing) post({Sent::Preedit, {}});
}

void StandInInputContext::setFocusObject(QObject* object) {
  QObject* left = focus_;
  focus_ = object;
  if (framework_ == Framework::Off || left == object) return;
  if (framework_ == Framework::IBus) {
    // Told only when the new focus object takes an input method.
    if (object && inputMethodAccepted()) flush();
    return;
  }
  if (left && !shown_.isEmpty()) {
    QInputMethodEvent event;
    event.setCommitString(shown_);
    shown_.clear();
    QCoreApplication::sendEvent(left, &event);
  }
  const bool composing = !syllable().isEmpty() || !scripted_.isEmpty();
  lead_ = vowel_ = -1;
  tail_ = QChar();
  scripted_.clear();
  if (composing) post({Sent::Preedit, {}});
}

// The plugin Qt makes the context with, by the key QT_IM_MODULE names.
class StandInInputContextPlugin : public QPlatformInputContextPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "stand_in_input_context.json")

 public:
  QPlatformInputContext* create(const QString& key, const QStringList&) override {
    if (key.compare(QStringLiteral("tavolin-stand-in"), Qt::CaseInsensitive) != 0) return nullptr;
    auto* made = new StandInInputContext;
    g_running = made;
    return made;
  }
};

}  // namespace tav::test

#include "stand_in_input_context.moc"
