// The application object: follows locale changes for the decimal mark, and catches as a last
// resort what an event handler let through.
#pragma once

#include <QApplication>
#include <QString>

namespace torvex {

class TorvexApplication : public QApplication {
 public:
  // The title is derived from the program file's name before the application object exists.
  TorvexApplication(int& argc, char** argv, QString applicationTitle);

  const QString& Title() const { return title_; }

  // Safety net only: handlers catch their own errors, because an exception that unwinds
  // through Qt's GUI libraries (built without unwind tables) ends the process.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  const QString title_;
};

}  // namespace torvex
