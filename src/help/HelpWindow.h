#pragma once

#include <QWidget>

#include <filesystem>

class QLabel;
class QTextEdit;
class QTreeWidget;

namespace glimmer {

// The help window "Form1": the topic tree on the left, the topic on the right. A click on a
// node shows that node's topic file from `topicFolder`, read afresh on every click.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(std::filesystem::path topicFolder, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowTopic(const QString& nodeText);
    void LayOut();
    double TwipsPerPixel() const;
    QSize StartSize() const;

    std::filesystem::path topicFolder_;
    QLabel* heading_;
    QTreeWidget* tree_;
    QTextEdit* view_;
    bool shownBefore_ = false;
};

}  // namespace glimmer
