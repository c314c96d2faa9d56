#include "platform/ui/SpinBar.h"

#include "platform/ui/Accessibility.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <optional>

namespace {

// A bar that repaints on a change of value only when its look changes: a spinner
// too small to show its handle, or one set back to the middle after each step,
// looks the same at every value, and its repaints were a large part of showing a day.
class SpinScrollBar : public QScrollBar
{
public:
    explicit SpinScrollBar(QWidget *parent)
        : QScrollBar(Qt::Vertical, parent)
    {
    }

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderValueChange && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
            const Look look = currentLook();
            if (look == m_paintedLook)
                return;
        }
        QScrollBar::sliderChange(change);
    }

    void paintEvent(QPaintEvent *event) override
    {
        m_paintedLook = currentLook();
        // A part under the mouse or pressed is drawn as the bar alone knows it.
        if (underMouse() || m_pressed || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
            QScrollBar::paintEvent(event);
            return;
        }
        // Kept drawn: a neighbour's repaint often covers a sliver of the bar, and the
        // style draws the whole bar for any part of it.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        const Drawn drawn{option.rect.size(), devicePixelRatio(), option.state, *m_paintedLook,
                          option.palette.cacheKey(), style()};
        // A bar not drawn yet has no style, so a first drawing never matches.
        if (drawn != m_drawn) {
            m_picture = QPixmap(option.rect.size() * drawn.pixelRatio);
            m_picture.setDevicePixelRatio(drawn.pixelRatio);
            m_picture.fill(Qt::transparent);
            QPainter painter(&m_picture);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
            m_drawn = drawn;
        }
        QPainter(this).drawPixmap(0, 0, m_picture);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = true;
        QScrollBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_pressed = false;
        QScrollBar::mouseReleaseEvent(event);
    }

private:
    // What a value shows: where the handle is. Qt's styles draw the arrows alike at
    // every value, an end reached included.
    using Look = QRect;

    Look currentLook() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    }

    struct Drawn
    {
        QSize size;
        qreal pixelRatio = 1;
        QStyle::State state;
        Look look;
        qint64 palette = 0;
        const QStyle *style = nullptr;
        bool operator==(const Drawn &) const = default;
    };

    std::optional<Look> m_paintedLook; // none until first painted
    bool m_pressed = false;
    Drawn m_drawn;
    QPixmap m_picture;
};

} // namespace

SpinBar::SpinBar(QWidget *parent)
    : QWidget(parent)
    , Control(this)
    , m_bar(new SpinScrollBar(this))
{
    // The spinner itself holds the focus, so that it is what a screen reader finds
    // there; the bar only draws and takes the mouse.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setMinimumSize(0, 0);
    m_bar->setPageStep(1); // Page Up and Page Down step by one, as the arrows do
    m_bar->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    applyRange(0);
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { emit change(); });
    Accessibility::install();
}

void SpinBar::setValueLabel(Label *label)
{
    m_valueLabel = label;
    Accessibility::followValueLabel(this, label);
}

void SpinBar::setRange(int min, int max)
{
    const int before = value();
    m_min = min;
    m_max = max;
    applyRange(before);
}

void SpinBar::applyRange(int before)
{
    {
        const QSignalBlocker blocker(m_bar);
        m_bar->setRange(sign() * m_min, sign() * m_max);
        m_bar->setValue(sign() * qBound(qMin(m_min, m_max), before, qMax(m_min, m_max)));
    }
    // A range that moved the value changed it, as any other move does.
    if (value() != before)
        emit change();
}

void SpinBar::setValue(int value)
{
    m_bar->setValue(sign() * qBound(qMin(m_min, m_max), value, qMax(m_min, m_max)));
}

void SpinBar::stepTowardsTop(int steps)
{
    setValue(value() + (m_min <= m_max ? -steps : steps));
}

int SpinBar::value() const
{
    return sign() * m_bar->value();
}

void SpinBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
}

void SpinBar::stopMouseRepeat()
{
    // The release that ends a press went to the message box; without one the arrow
    // would go on stepping under it, and again at the next move of the mouse.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_bar, &release);
}

bool SpinBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowBlocked)
        stopMouseRepeat();
    if (watched == m_bar) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Before the bar's own key handling, which turns Left and Right the other way.
            if (handleNavigation(static_cast<QKeyEvent *>(event)))
                return true;
            break; // the bar ignores characters and passes them up to keyPressEvent
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinBar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit gotFocus();
}

void SpinBar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit lostFocus();
}

void SpinBar::keyPressEvent(QKeyEvent *event)
{
    if (handleNavigation(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit returnPressed();
        return;
    }
    // Not for the bar: on to the window.
    event->ignore();
}

bool SpinBar::handleNavigation(QKeyEvent *event)
{
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    m_bar->triggerAction(action);
    event->accept();
    return true;
}

void SpinBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(rect());
}
