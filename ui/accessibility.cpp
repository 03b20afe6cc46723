// Accessible interfaces for the program's own window and control classes.
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "window_controls.h"

namespace torvex {

namespace {

// Qt names a label without text after the group box around it; a caption is only its text.
class CaptionAccessible : public QAccessibleWidget {
 public:
  explicit CaptionAccessible(Caption* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
    if ((match & QAccessible::Labelled) && buddy != nullptr) {
      related.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
    }
    return related;
  }
};

// Qt marks every line edit editable, read-only or not. A result box offers its text for reading,
// selecting and copying, and nothing to edit.
class ResultBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ResultBoxAccessible(ResultBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
      *startOffset = box()->selectionStart();
      *endOffset = box()->selectionEnd();
    }
  }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  // Result boxes show their text from the first character, so a character stands its prefix's
  // width right of where the text starts.
  QRect characterRect(int offset) const override {
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(box()->font());
    const QRect contents = box()->contentsRect().marginsRemoved(box()->textMargins());
    const QPoint start = box()->mapToGlobal(contents.topLeft());
    return {start.x() + metrics.horizontalAdvance(text.left(offset)), start.y(),
            metrics.horizontalAdvance(text.at(offset)), contents.height()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  // Qt reports a plain top-level widget as a client area, which AT-SPI calls a filler.
  if (className == QLatin1String("torvex::TForm1")) return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String("torvex::TForm2")) return new QAccessibleWidget(widget, QAccessible::Dialog);
  if (className == QLatin1String("torvex::Caption")) return new CaptionAccessible(static_cast<Caption*>(widget));
  if (className == QLatin1String("torvex::ResultBox")) return new ResultBoxAccessible(static_cast<ResultBox*>(widget));
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Factory); }

}  // namespace torvex
