// Pushes a small RC frame with the fibre engine, stores three analyses in a
// temporary result file and opens the pushover results on it: a quick look
// at the step grid and the charts for developers and for the pictures of the
// documentation.
//
//     movra_pushover_esempio [asta|irregolarita]
//
// "asta" selects the initial end of the first column that yielded and shows
// its moment-curvature chart; "irregolarita" opens the plan-irregularity
// graphs.
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "platform/corlin/TelaioNl.h"
#include "calcrun/ui/UFormPushoverPassi.h"
#include "calcrun/ui/UformVisualizzaGraficiNonRegPushover.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace fs = std::filesystem;
using namespace corlin;

namespace {

// One pushover of the frame into FeCalcolo_Nl_Dati: the curve, the stage
// changes of every element end and the element data of those steps.
void Pushover(int segno, int passi)
{
    telaio_nl::ParametriTelaio p;
    p.campateX = 3;
    p.campateY = 1;
    p.piani = 3;
    p.fibra = 4;
    // The sign of the step gives the direction of the push; the size stays 0.25.
    p.passo = 0.25 * segno;
    TFeCalcolo_Nl m;
    std::string errore;
    const int ne = telaio_nl::CostruisciTelaio(m, p, &errore);
    // Zero elements means the frame could not be built; the shared results are then left
    // untouched.
    if (ne == 0) {
        std::cerr << errore << "\n";
        return;
    }
    auto& d = FeCalcolo_Nl_Dati;
    d.AzzeraDati();
    d.NodoControllo = telaio_nl::TagMaster(p.piani);
    d.ControlloSuMaster = 1;
    d.XControllo = static_cast<float>(p.campateX * p.luceX / 2);
    d.YControllo = static_cast<float>(p.campateY * p.luceY / 2);
    d.ZControllo = static_cast<float>(p.piani * p.altezza);
    std::vector<int> el;
    for (int e = 1; e <= ne; ++e)
        el.push_back(e);
    // Vectors indexed by element number have ne + 1 entries, with entry 0 unused, because elements
    // count from 1.
    d.LunghezzeCernieraNL.assign(static_cast<std::size_t>(ne + 1), {20, 20});
    d.StadiElementi.assign(static_cast<std::size_t>(ne + 1), {0, 0, 0});
    const int colonne = (p.campateX + 1) * (p.campateY + 1);
    // Relies on elements being numbered storey by storey, columns first. Here there are (3 + 1) *
    // (1 + 1) = 8 columns a storey; if a storey had 18 elements, 19 would give 18 % 18 = 0, a
    // column (1), and 27 would give 8, a beam (0).
    auto tipo = [&](int e) { return ((e - 1) % (ne / p.piani)) < colonne ? 1 : 0; };
    double sommaF = 0;
    // Floor k weighs 100 k, so three storeys give 100 + 200 + 300 = 600, which turns the load
    // factor of Info_Ciclo into a total force.
    for (int k = 1; k <= p.piani; ++k)
        sommaF += 100.0 * k;
    const double u0 = m.Info_Nodo(d.NodoControllo, 1);
    d.CurvaCapacita.push_back({0, 0});
    int codice;
    for (int passo = 1; passo <= passi; ++passo) {
        const bool ok = m.Analisi(1, 0, 0, 0, 0, codice);
        const double u = m.Info_Nodo(d.NodoControllo, 1) - u0;
        const double V = std::abs(m.Info_Ciclo() * sommaF);
        // The curve is kept positive for both directions: with segno = -1 a displacement of -0.25
        // is stored as 0.25. The stage records below keep the signed force and displacement
        // instead.
        d.CurvaCapacita.push_back({segno * u, V});
        std::vector<int> s1, s2;
        std::vector<double> f, e1, e2;
        m.Info_Fibre_Stadio(1, el, s1);
        m.Info_Fibre_Stadio(2, el, s2);
        m.Info_Aste(2, el, f);
        m.Info_Fibre_Deformazioni(1, el, e1);
        m.Info_Fibre_Deformazioni(2, el, e2);
        TVetStruAsteDati dati(static_cast<std::size_t>(ne + 1));
        // The engine's arrays are packed from 0, with 12 forces per element and 6 deformations per
        // element end: element 2 starts at f[12] and e1[6].
        for (int e = 1; e <= ne; ++e)
            dati[static_cast<std::size_t>(e)] = TFeCalcolo_Nl_Dati::ComponiDatiAsta(
                &f[12 * (e - 1)], &e1[6 * (e - 1)], &e2[6 * (e - 1)]);
        bool nuovo = false;
        for (int e = 1; e <= ne; ++e)
            for (int estremo = 0; estremo < 2; ++estremo) {
                const int s = (estremo == 0 ? s1 : s2)[static_cast<std::size_t>(e - 1)];
                auto& st = d.StadiElementi[static_cast<std::size_t>(e)][static_cast<std::size_t>(estremo)];
                // A stage is recorded only when it rises, and an end that has reached 4 or more is
                // closed. Readings 1, 3, 2, 4, 5 leave records for 1, 3 and 4.
                if (st >= 4 || s <= st || s == 0)
                    continue;
                st = static_cast<uint8_t>(s);
                // The element data are stored once per step, at its first stage change, and before
                // the record is made, so that size - 1 below is the index of this step. Later
                // records of the step share it; steps without changes store nothing.
                if (!nuovo)
                    d.DatiPassi.push_back(dati);
                nuovo = true;
                RecordStadio r;
                r.Elemento = static_cast<int16_t>(e);
                r.TipoElemento = static_cast<uint8_t>(tipo(e));
                // The first end is stored as 1 and the second as 0; main turns this back into ends
                // 1 and 2.
                r.Estremo = estremo == 0 ? 1 : 0;
                r.Stadio = static_cast<uint8_t>(s);
                r.Forza = static_cast<float>(m.Info_Ciclo() * sommaF);
                r.Spostamento = static_cast<float>(u);
                r.IndiceDatiPasso = static_cast<int32_t>(d.DatiPassi.size()) - 1;
                r.Passo = passo;
                d.Stadi.push_back(r);
            }
        // Checked at the end, so the curve point and stage changes of the failed step are still
        // kept.
        if (!ok)
            break;
    }
    d.CollegaRecordStadio();
    // A bilinear system by equal areas, for the picture (the pushover's own
    // bilinearisation computes the real one).
    const double G = 1.3;
    double fmax = 0, area = 0;
    for (std::size_t i = 0; i < d.CurvaCapacita.size(); ++i) {
        const auto& q = d.CurvaCapacita[i];
        d.CurvaRidotta.push_back({q.X / G, q.Y / G});
        fmax = std::max(fmax, q.Y / G);
        if (i > 0) {
            const auto& a = d.CurvaCapacita[i - 1];
            // Trapezoids under the reduced curve, both coordinates divided by G: from (0, 0) to
            // (2.6, 130) the area is 2 * 100 / 2 = 100.
            area += (q.X - a.X) / G * (q.Y + a.Y) / G / 2;
        }
    }
    const auto& ult = d.CurvaRidotta.back();
    // The initial stiffness is the secant to the third point, as the first is the origin; a curve
    // of three points or fewer takes 1.
    const double k = d.CurvaRidotta.size() > 3 ? d.CurvaRidotta[2].Y / d.CurvaRidotta[2].X : 1;
    // Equal areas require fy * du - fy² / (2k) = area. The smaller root is taken, which keeps the
    // yield displacement fy / k within du. With k = 10, du = 10 and area = 420, disc is 1600 and
    // fy = 100 - 40 = 60, yielding at 6. Without a positive disc the line stays elastic up to du.
    const double du = ult.X, disc = (k * du) * (k * du) - 2 * k * area;
    const double fy = disc > 0 ? k * du - std::sqrt(disc) : k * du;
    d.CurvaBilineare = {{0, 0}, {fy / k, fy}, {du, fy}};
    auto& r = d.Risultato;
    r.Gamma = static_cast<float>(G);
    r.kStar = k;
    r.FyStar = fy;
    r.FmaxStar = fmax;
    r.dyStar = fy / k;
    r.duStar = du;
    r.mStar = 95.0f;
    r.TStar = static_cast<float>(2 * M_PI * std::sqrt(95.0 / k));
    r.de = static_cast<float>(du * 0.8);
    r.Fe = static_cast<float>(k * du * 0.8);
    // The pointers lead into d.Risultato, so the loop fills it directly. Demands are set fractions
    // of du or of the yield displacement, giving ratios of about 1.11, 1.25, 1.43 and 2.5 in table
    // order.
    const struct {
        RisultatoNLStatoLimite* b;
        double domanda;
    } stati[] = {{&r.SLC, 0.9 * du}, {&r.SLV, 0.6 * du}, {&r.SLD, 0.7 * fy / k}, {&r.SLO, 0.4 * fy / k}};
    for (const auto& s : stati) {
        s.b->Verificato = 1;
        s.b->DMax = static_cast<float>(s.domanda * segno);
        s.b->DCap = static_cast<float>(s.b == &r.SLC ? du : s.b == &r.SLV ? 0.75 * du : fy / k);
        // DMax carries the sign of the push, hence the absolute value. Rounding to two decimals
        // precedes the test below, so 0.996 would count as 1.
        s.b->Rapporto = std::round(100.0f * s.b->DCap / std::abs(s.b->DMax)) / 100.0f;
        s.b->NonVerificato = s.b->Rapporto < 1 ? 1 : 0;
    }
    d.CoeffIrregolarita = 1.12f;
    // Seven points across the plan depth, stored as (ratio, y). The last has 1.12 for the modal
    // curve and 1 + 0.04 * 36 / 6 = 1.24 for the pushover, where the corrected line also ends.
    for (int i = 0; i <= 6; ++i) {
        const float y = static_cast<float>(i * p.luceY * p.campateY / 6.0);
        d.CurvaIrrModale.push_back({1.0f + 0.02f * i, y});
        d.CurvaIrrPushover.push_back({1.0f + 0.04f * i * i / 6.0f, y});
    }
    d.CurvaIrrCorretta = {{1.0f, 0}, {1.24f, static_cast<float>(p.luceY * p.campateY)}};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string modo = argc > 1 ? argv[1] : "";
    const fs::path dir = fs::temp_directory_path() / ("movra_pushover_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.calcolazione";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    // Each run refills the one shared FeCalcolo_Nl_Dati, so it has to be saved before the next run
    // clears it.
    Pushover(1, 60);
    FeCalcolo_Nl_Dati.SalvaSuFile(base, DirAnalisiNL(0, true, 1, 1));
    Pushover(-1, 40);
    FeCalcolo_Nl_Dati.SalvaSuFile(base, DirAnalisiNL(0, true, -1, 1));
    Pushover(1, 30);
    FeCalcolo_Nl_Dati.SalvaSuFile(base, DirAnalisiNL(1, true, 1, -1));

    if (modo == "irregolarita") {
        TFeCalcolo_Nl_Dati d;
        TDirAnalisiNL dir1{};
        d.LeggeDaFile(base, 1, dir1);
        TformVisualizzaGraficiNonRegPushover f;
        // A push along X: (ratio, y) points, the coordinate second.
        f.Riempi(false, d.CoeffIrregolarita, d.CurvaIrrModale, d.CurvaIrrPushover, d.CurvaIrrCorretta);
        f.show();
        const int r = app.exec();
        // The folder is removed only after the event loop ends, when the window has been closed.
        fs::remove_all(dir);
        return r;
    }
    QWidget w;
    w.setWindowTitle(QStringLiteral("Calcolo"));
    auto* v = new QVBoxLayout(&w);
    auto* pannello = new TFramePushoverPassi(&w);
    auto* stato = new QLabel(QStringLiteral("Seleziona la fase desiderata"), &w);
    pannello->Suggerimento = [stato](const QString& t) { stato->setText(t); };
    v->addWidget(pannello, 1);
    v->addWidget(stato);
    // Carica fills the chooser, so it comes before the choice of the first entry.
    pannello->Carica(base);
    pannello->ComboBox1Change(0);
    if (modo == "asta" && !FeCalcolo_Nl_Dati.Stadi.empty()) {
        // Component 1 is My; it is set before SelezionaEstremo, which draws the chart.
        pannello->P3d_tipodatodefo = 1;
        for (const auto& r : FeCalcolo_Nl_Dati.Stadi)
            if (r.TipoElemento == 1 && r.Stadio >= 3) {
                pannello->SelezionaEstremo(r.Elemento, r.Estremo ? 1 : 2);
                break;
            }
    }
    w.resize(1280, 860);
    w.show();
    const int r = app.exec();
    fs::remove_all(dir);
    return r;
}
