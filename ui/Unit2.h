// The About window: a picture, the product title and who made it. Each one lives on its own
// until it is closed, and is then destroyed.
#pragma once

#include <QWidget>

class QLabel;

namespace torvex {

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // What happens to the window once it has been closed.
  enum class CloseAction { Hide, Free };

  // Builds the window from its stored description and shows it, centred.
  TForm2();

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;

  void FormClose(QObject* sender, CloseAction& action);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace torvex
