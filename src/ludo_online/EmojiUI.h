#pragma once
// The emoji panel of the online table: the player throws an emoji at a seat
// ("showEmoji"). Received emojis are not shown by this client.
#include <QPointer>
#include <QWidget>

class EmojiUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEmojiCount = 8;

    explicit EmojiUI(QWidget* parent = nullptr);

    // The seat the emoji is thrown at (set by whoever opens the panel).
    int receiverSI = 0;

    // Open (scale 1) or hide (scale 0.001) the panel.
    void Show(bool isShow);
    // Open the panel aimed at a seat.
    void ShowFor(int seatIndex);
    void OnClickEmoji(int index);

    QWidget* container = nullptr;
    QWidget* popup = nullptr;
    // One button per other seated player; the pressed one is the target.
    QWidget* targets = nullptr;

    // One emoji face painted into `r` (shared with anything that shows one).
    static void paintEmoji(class QPainter& p, const QRectF& r, int index);

private:
    void refreshTargets();

protected:
    void mousePressEvent(class QMouseEvent* e) override;
    void resizeEvent(class QResizeEvent* e) override;
};
