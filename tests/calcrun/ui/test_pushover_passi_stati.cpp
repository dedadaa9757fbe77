// The capacity chart of the pushover results puts its SLV and SLC points
// where the assessment puts the capacities: on an existing building where a
// member end first turns 3/4 θu and θu from its chord (Circolare 2019
// C8.7.2.3.2), not at a fibre's stage; on a new one where the engine marks
// them. During the run, once the analysis is assessed, and read back from
// the result file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <filesystem>
#include <optional>

#include "calcrun/MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/ui/UFormPushoverPassi.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {

// The point of the chart's series `nome` (chart coordinates), if drawn.
std::optional<QPointF> Punto(QChartView* v, const char* nome)
{
    for (auto* s : v->chart()->series())
        if (s->name() == QString::fromUtf8(nome))
            if (auto* sc = qobject_cast<QScatterSeries*>(s); sc != nullptr && sc->count() == 1)
                return sc->at(0);
    return std::nullopt;
}

} // namespace

TEST(PushoverPassiStati, PuntiSLVeSLCDelGraficoDoveLiPoneLaValutazione)
{
    // Reference for the existing column: riferimenti/rotazione_corda_pilastro_esistente.py
    // (in tests/calcrun) mensola 300 200: SLV at δ = 3/4 θu L, SLC at δ = θu L.
    const double L = 300, passo = 0.1;
    const double dSLV = 6.950572358279746, dSLC = 9.26742981103966;
    for (const bool esistente : {true, false}) {
        SCOPED_TRACE(esistente ? "esistente" : "nuovo");
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pushover_passi_stati" / (esistente ? "esistente" : "nuovo");
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path base = dir / "Archivio.calcolazione";
        corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
        TModelloPushover m = mensola::MensolaEsistente(L, 20000);
        m.Esistente = esistente;
        TPreferenzePushover pref;
        pref.ArrestoDecadimentoTaglio = true;
        pref.PercDecadimentoTaglio = 50;
        pref.UsaPassoSpostamento = 1;
        pref.PassoSpostamento = float(passo);
        pref.VerificaStati = {true, true, true, true};

        // The run draws the chart as the calculation window does.
        TFramePushoverPassi f;
        TVistaPushover vista;
        vista.AggiungiPuntoStatoLimite = [&](const std::string& t, uint32_t, double x, double y) {
            f.SegnaStatoLimiteCalcolo(t, x, y);
        };
        vista.GrigliaPassi = [&](const std::vector<corlin::RecordStadio>& ultimi) {
            if (ultimi.empty())
                f.AzzeraStatiLimiteCalcolo();
        };
        std::vector<double> slvDurante;
        vista.PuntoCurva = [&](double, double) {
            f.DisegnaCurvaPushover();
            if (const auto p = Punto(f.Chart1, "C.SLV"))
                slvDurante.push_back(p->x());
        };
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato, base, vista);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
        const auto& r = drv.Risultati();
        ASSERT_TRUE(r.Valutata);
        ASSERT_GT(r.DSLV, 0);
        const auto& b = corlin::FeCalcolo_Nl_Dati.Risultato;
        const double gamma = b.Gamma;
        // The assessed capacities, as control displacements.
        const double uSLV = b.SLV.DCap * gamma, uSLC = b.SLC.DCap * gamma;
        EXPECT_NEAR(uSLV, r.DSLV, 1e-4 * r.DSLV);
        if (esistente) {
            EXPECT_GE(uSLV, dSLV - 1e-6);
            EXPECT_LE(uSLV, dSLV + passo + 1e-3);
            EXPECT_GE(uSLC, dSLC - 1e-6);
            EXPECT_LE(uSLC, dSLC + passo + 1e-3);
        }
        // While the run pushes (no assessment yet, the chart unreduced).
        ASSERT_FALSE(slvDurante.empty());
        for (const double x : slvDurante)
            EXPECT_NEAR(x, r.DSLV, 1e-6);

        // The assessed analysis in the run window, then read back from the
        // file: the points on the reduced curve, at d*cap of the states.
        f.DisegnaCurvaPushover();
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta == 0 ? "calcolo" : "file");
            if (volta == 1) {
                ASSERT_TRUE(f.Carica(base));
                f.ComboBox1Change(0);
            }
            const auto slv = Punto(f.Chart1, "C.SLV"), slc = Punto(f.Chart1, "C.SLC");
            ASSERT_TRUE(slv && slc);
            EXPECT_NEAR(slv->x() * gamma, uSLV, 1e-4 * uSLV);
            EXPECT_NEAR(slc->x() * gamma, uSLC, 1e-4 * uSLC);
            // On the curve: the base shear of the step at that displacement.
            for (const auto& [p, u] : {std::pair{*slv, uSLV}, std::pair{*slc, uSLC}}) {
                const auto& c = corlin::FeCalcolo_Nl_Dati.CurvaCapacita;
                const auto q = std::min_element(c.begin(), c.end(), [&](const auto& a, const auto& z) {
                    return std::abs(a.X - u) < std::abs(z.X - u);
                });
                if (std::abs(q->X - u) < 1e-4 * u) {
                    EXPECT_NEAR(p.y() * gamma, q->Y, 1e-3 * q->Y);
                }
            }
        }
    }
}

TEST(PushoverPassiStati, CurvaInterrottaSenzaPuntiDiCapacita)
{
    // A curve cut short by a step that converged in no way gives no
    // capacity: no SLV or SLC point on it, though a fibre reached stage 4.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pushover_passi_stati" / "interrotta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
    for (const auto fine : {corlin::TFineCurvaNL::NonConvergenza, corlin::TFineCurvaNL::DecadimentoTaglio}) {
        corlin::TFeCalcolo_Nl_Dati d;
        d.CurvaCapacita = {{1, 5000}, {2, 8000}, {3, 8500}};
        d.FineCurva = fine;
        corlin::RecordStadio r;
        r.Elemento = 1;
        r.Stadio = 4;
        r.Forza = 8000;
        r.Spostamento = 2;
        r.Passo = 2;
        d.Stadi = {r};
        d.SalvaSuFile(base, corlin::DirAnalisiNL(fine == corlin::TFineCurvaNL::NonConvergenza ? 0 : 1, true, 1, 1));
    }
    TFramePushoverPassi f;
    ASSERT_TRUE(f.Carica(base));
    f.ComboBox1Change(0);
    EXPECT_FALSE(Punto(f.Chart1, "C.SLV"));
    EXPECT_FALSE(Punto(f.Chart1, "C.SLC"));
    // A curve that reached its drop, stored without an assessment: its
    // points by the stages and the curve's end, as before.
    f.ComboBox1Change(1);
    EXPECT_TRUE(Punto(f.Chart1, "C.SLV"));
    EXPECT_TRUE(Punto(f.Chart1, "C.SLC"));
}
