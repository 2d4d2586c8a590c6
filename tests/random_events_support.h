#pragma once
// What the random-event test checks after every action: the window's invariants and the warnings
// printed meanwhile; and the level of the heap in use, which a leak would raise.

#include "WindowFixture.h"
#include "mainwindow/TevraWindow.h"
#include "mainwindow/TevraWindowDesign.h"
#include "model/Blackbody.h"
#include "model/Budget.h"
#include "model/SunModel.h"
#include "platform/Format.h"
#include "platform/RecordingGraphics.h"
#include "sun/SunTimeLabel.h"

#include <QStringList>
#include <QTextDocument>

#include <cmath>
#include <malloc.h>

namespace tevra::test {

// Every warning, critical message and fatal error printed, in order. Our code prints none itself, so
// any warning is Qt's answer to a call of ours, except what the headless platform says of its own
// limits.
inline QStringList &Warnings()
{
    static QStringList list;
    return list;
}

inline void CollectWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        const bool platformLimit = text.startsWith(QLatin1String("This plugin does not support"));
        if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !platformLimit)
            Warnings() << text;
        if (type != QtWarningMsg && type != QtCriticalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// Bytes of heap the process holds: malloc's blocks in use, the separately mapped large ones included.
// A level, not a peak: it falls again when a large picture is let go. 0 where the C library does not
// say.
inline double HeapInUseBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

// What a character the learner typed into a challenge area may hold of the heap: its share of the
// document's text and layout and of the undo step that typed it (40 to 260 bytes measured).
constexpr double kTypedCharacterBytes = 256;

// The heap in use over a stretch of events, less the learner's text in the challenge areas: a mean
// kept as a sum, so that measuring keeps no record that grows with the run.
class HeapLevel {
public:
    void Sample(TevraWindow *w)
    {
        double typed = 0;
        for (QTextEdit *area : {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC()})
            typed += area->document()->characterCount();
        sum_ += HeapInUseBytes() - kTypedCharacterBytes * typed;
        ++samples_;
    }
    double MiB() const { return samples_ ? sum_ / double(samples_) / (1 << 20) : 0; }

private:
    double sum_ = 0;
    long samples_ = 0;
};

namespace detail {

inline bool AllFinite(const std::vector<double> &v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Band shares: finite, 0 … 100, summing to 100 when the spectrum has any energy, else all 0.
inline QString BrokenShares(const BandRow &shares, bool spectrum, const char *what)
{
    double sum = 0;
    for (int k = 1; k <= kBands; ++k) {
        if (!std::isfinite(shares[k]) || shares[k] < 0 || shares[k] > 100)
            return QStringLiteral("%1: share %2 is %3").arg(what).arg(k).arg(shares[k]);
        sum += shares[k];
    }
    if (spectrum ? std::abs(sum - 100) > 1e-9 : sum != 0)
        return QStringLiteral("%1: shares sum to %2").arg(what).arg(sum, 0, 'g', 17);
    return {};
}

inline QString BrokenExplore(TevraWindow *w)
{
    const int v = w->TemperatureScrollBar()->value();
    if (v < 273 || v > 10000)
        return QStringLiteral("temperature scroll bar at %1").arg(v);
    if (w->CurrentPage() != TabPage::Explore)
        return {};
    const QString label = w->TemperatureOutLabel()->text();
    if (label != Str(v) + QStringLiteral(" K") && label != Format(v, "##,###") + QStringLiteral(" K"))
        return QStringLiteral("Explore shows \"%1\" for %2").arg(label).arg(v);
    if (w->State.TemperatureK != v)
        return QStringLiteral("Explore's model at %1 K, its scroll bar at %2").arg(w->State.TemperatureK).arg(v);
    return {};
}

inline QString BrokenSun(TevraWindow *w)
{
    const int v = w->TimeFromNowScrollBar()->value();
    if (v < kSunTimeMinimum || v > kSunTimeMaximum)
        return QStringLiteral("time scroll bar at %1").arg(v);
    if (w->CurrentPage() != TabPage::Sun)
        return {};
    if (w->TimeFromNowOutLabel()->text() != SunTimeLabel(v))
        return QStringLiteral("Past/Future Sun shows \"%1\" for %2").arg(w->TimeFromNowOutLabel()->text()).arg(v);
    if (w->State.TemperatureK != SunTemperatureAt(SunTimeFromValue(v)))
        return QStringLiteral("the Sun's model at %1 K for time %2").arg(w->State.TemperatureK).arg(v);
    return {};
}

inline QString BrokenSpectrum(TevraWindow *w)
{
    const TevraState &s = w->State;
    const double T = s.TemperatureK;
    if (!(T == 0 || (T >= 273 && T <= 10000)))
        return QStringLiteral("TemperatureK %1").arg(T);
    if (!std::isfinite(s.Emax) || !std::isfinite(s.PeakWavelength) || !std::isfinite(s.TotalEnergy))
        return QStringLiteral("derived values not finite at %1 K").arg(T);
    if (T > 0 && (s.PeakWavelength != bb::Wien / T || s.TotalEnergy != CalculateTevraOut(T)))
        return QStringLiteral("peak %1 nm, total %2 W/m^2 at %3 K").arg(s.PeakWavelength).arg(s.TotalEnergy).arg(T);
    if (!AllFinite(s.Vu))
        return QStringLiteral("spectrum not finite at %1 K").arg(T);
    BandRow shares{};
    CalculateSpectrumEnergy(s.Vu.data(), shares, s.SpectrumF);
    if (QString b = BrokenShares(shares, T > 0, "spectrum"); !b.isEmpty())
        return b;
    bool drawnShares = false;
    for (int k = 1; k <= kBands; ++k)
        drawnShares = drawnShares || s.SpectrumEnergy[k] != 0;
    return BrokenShares(s.SpectrumEnergy, drawnShares, "shown shares");
}

// The budget labels show the material the menus choose; the graph is drawn first, since drawing
// runs the experiment and writes them.
inline QString BrokenBudget(TevraWindow *w)
{
    if (w->CurrentPage() != TabPage::Budgets)
        return {};
    RecordingGraphics g(778, 700);
    w->DrawRadiationBudgetGraph(g);
    for (const DrawOp &op : g.ops)
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) || !std::isfinite(op.y2))
            return QStringLiteral("budget graph draws at a non-finite position");
    const int cycle = w->BudgetCyclePopupMenu()->currentIndex();
    const int row = w->CommonMaterialsPopupMenu()->currentIndex();
    const BudgetMaterial *m = nullptr;
    if (cycle == 0 && row >= 0 && row < int(kSurfaces.size()))
        m = &kSurfaces[std::size_t(row)];
    if (cycle == 1 && row >= 0 && row < int(kFabrics.size()))
        m = &kFabrics[std::size_t(row)];
    const int expectedRows = cycle == 0 ? int(kSurfaces.size()) : cycle == 1 ? int(kFabrics.size()) : 0;
    if (w->CommonMaterialsPopupMenu()->count() != expectedRows)
        return QStringLiteral("%1 material rows for experiment %2").arg(w->CommonMaterialsPopupMenu()->count()).arg(cycle);
    if (!m)
        return {};
    if (w->CommonMaterialsPopupMenu()->currentText() != QString::fromUtf8(m->name))
        return QStringLiteral("materials menu shows %1").arg(w->CommonMaterialsPopupMenu()->currentText());
    const QString heat = Str(m->specificHeat) + QStringLiteral(" J/kg*K");
    if (w->SpecificHeatOutLabel()->text() != heat || w->AlbedoOutLabel()->text() != Str(m->albedo))
        return QStringLiteral("%1 shown as \"%2\", \"%3\"")
            .arg(QString::fromUtf8(m->name), w->SpecificHeatOutLabel()->text(), w->AlbedoOutLabel()->text());
    if (w->State.SpecificHeat != m->specificHeat || w->State.Albedo != m->albedo)
        return QStringLiteral("model holds another material than %1").arg(QString::fromUtf8(m->name));
    return {};
}

// Each control is shown exactly while its page is, and the keyboard focus is on a shown widget.
inline QString BrokenPages(TevraWindow *w)
{
    const std::optional<TabPage> page = w->CurrentPage();
    for (const ControlProps &p : kTevraControls) {
        QWidget *c = w->ControlByName(QString::fromLatin1(p.Name));
        if (!c)
            return QStringLiteral("no control %1").arg(p.Name);
        if (p.Page && c->isVisibleTo(w) != (p.Page == page))
            return QStringLiteral("%1 %2 on page %3")
                .arg(p.Name, c->isVisibleTo(w) ? "shown" : "hidden", page ? PageName(*page) : "none");
    }
    if (const QWidget *f = w->focusWidget(); f && !f->isVisibleTo(w))
        return QStringLiteral("the keyboard focus is on hidden %1").arg(f->objectName());
    return {};
}

} // namespace detail

// The first invariant the window breaks, or an empty text.
inline QString BrokenInvariant(TevraWindow *w)
{
    if (!Warnings().isEmpty())
        return QStringLiteral("warning: ") + Warnings().join(QStringLiteral(" | "));
    for (auto check : {detail::BrokenPages, detail::BrokenExplore, detail::BrokenSun, detail::BrokenSpectrum,
                       detail::BrokenBudget})
        if (QString broken = check(w); !broken.isEmpty())
            return broken;
    return {};
}

} // namespace tevra::test
