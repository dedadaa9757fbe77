// The diagram printing window draws every component chosen, one diagram
// each per element (or frame) and load case, in the solver's order; each
// member diagram writes its end values and the largest value of each sign
// as the solver's diagrams give them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UStampaDiagrammiElementi.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormStampa.h"
#include "platform/nubrel/EsempioPareti.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

class TFinestraComponentiProva : public TFormStampaSchemiDiagrammi {
public:
    using TFormStampaSchemiDiagrammi::TFormStampaSchemiDiagrammi;
    using TFormStampaSchemiDiagrammi::Disegni;
};

// A paint device that keeps the texts a drawing writes.
class TMotoreTestiProva : public QPaintEngine {
public:
    TMotoreTestiProva() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& t) override { Testi.push_back(t.text().toStdString()); }
    Type type() const override { return QPaintEngine::User; }
    std::vector<std::string> Testi;
};

class TDispositivoTestiProva : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motore; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2000;
        case PdmHeight: return 1000;
        case PdmWidthMM: return 200;
        case PdmHeightMM: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmNumColors: return 256;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    mutable TMotoreTestiProva motore;
};

std::vector<std::string> TestiDisegno(const TDisegnoStampa& d)
{
    TDispositivoTestiProva dev;
    {
        QPainter p(&dev);
        d.Disegna(p, QRectF(0, 0, 10 * d.LarghezzaMm, 10 * d.AltezzaMm), 10.0);
    }
    return dev.motore.Testi;
}

bool Contiene(const std::vector<std::string>& testi, const std::string& t)
{
    return std::any_of(testi.begin(), testi.end(), [&](const std::string& s) { return s.find(t) != std::string::npos; });
}

} // namespace

TEST(FormStampaComponenti, OgniComponenteScelta)
{
    auto e = esempio_test::EsempioCondiviso("form_stampa_componenti");
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    ASSERT_TRUE(sef);
    // One beam span in the check records: the first member of frame 1.
    const auto membri = AsteTelaio(e->Modello, 1);
    ASSERT_FALSE(membri.empty());
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(true);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Piano = 1;
        c->Aste.SettaLen(1);
        c->Aste.Id[1].Glob = membri[0];
        c->FileWrite(0);
    }
    checkdata::TCampata::FileChiudi();

    TFinestraComponentiProva f(nullptr, e->Modello, e->Calcolo, {});
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(false);
    // "Predefiniti": every component, element order, the first condition.
    for (QCheckBox* c : f.Componenti)
        EXPECT_TRUE(c->isChecked());
    for (QCheckBox* c : f.ComponentiPiastre)
        EXPECT_TRUE(c->isChecked());
    const auto disegni = f.Disegni();
    ASSERT_EQ(disegni.size(), 6u);

    // The solver's diagram of the span's members under condition 1.
    const auto aste = AsteSolutoreMembratura(*sef, membri[0]);
    ASSERT_FALSE(aste.empty());
    const char* nomi[6] = {"N [daN]", "Mt [daN", "Mxz [daN", "Txz [daN]", "Mxy [daN", "Txy [daN]"};
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(nomi[c]);
        std::vector<double> v;
        for (int a : aste) {
            const auto d = e->Calcolo.GetDiagAsta(a, 1, 0, 0, nullptr, 1.0);
            for (int k = 0; k <= sef->Aste[static_cast<std::size_t>(a)].Suddivisioni; ++k)
                v.push_back(d[static_cast<std::size_t>(k)][3 + static_cast<std::size_t>(c)]);
        }
        const auto testi = TestiDisegno(disegni[static_cast<std::size_t>(c)]);
        EXPECT_TRUE(Contiene(testi, std::string("Campata 1 piano 1 - cond. 1 - ") + nomi[c]));
        // The end values and the largest value of each sign, as written.
        for (double x : {v.front(), v.back(), *std::max_element(v.begin(), v.end()), *std::min_element(v.begin(), v.end())})
            EXPECT_TRUE(std::find(testi.begin(), testi.end(), QString::number(x, 'f', 0).toStdString()) != testi.end())
                << x;
    }

    // Three components chosen: three diagrams, in the solver's order.
    for (int c : {1, 3, 5})
        f.Componenti[static_cast<std::size_t>(c)]->setChecked(false);
    const auto tre = f.Disegni();
    ASSERT_EQ(tre.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(Contiene(TestiDisegno(tre[k]), std::string(" - ") + nomi[2 * k]));
    // None chosen: nothing drawn.
    for (QCheckBox* c : f.Componenti)
        c->setChecked(false);
    EXPECT_TRUE(f.Disegni().empty());

    // Load case first, frame by frame: the six diagrams of frame 1 under
    // each of two conditions.
    for (QCheckBox* c : f.Componenti)
        c->setChecked(true);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    for (std::size_t i = 0; i < f.CheckTelai.size(); ++i)
        f.CheckTelai[i]->setChecked(i == 0);
    ASSERT_GE(f.CheckCondizioni.size(), 2u);
    f.CheckCondizioni[1]->setChecked(true);
    const auto telaio = f.Disegni();
    ASSERT_EQ(telaio.size(), 12u);
    const std::string c1 = f.CheckCondizioni[0]->text().toStdString(), c2 = f.CheckCondizioni[1]->text().toStdString();
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_TRUE(Contiene(TestiDisegno(telaio[k]), "Telaio 1 - " + (k < 6 ? c1 : c2) + " - " + nomi[k % 6])) << k;
    fs::remove(checkdata::NomeFileLavoro(".Campate"));
}

// Walls and rafts: one map per group, load case and plate component
// chosen. A frame made of walls alone (line 7-8-9 of the walls example)
// draws its solver walls, one diagram per member component.
TEST(FormStampaComponenti, MappeDiOgniComponenteDellePiastre)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_stampa_componenti_piastre", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        m.AggiungiTelaio({7, 8, 9});
        m.AggiungiTelaio({1, 2, 3});
    });
    ASSERT_TRUE(e.Riuscito);
    const corlin::TSefInput* sef = e.Calcolo.GetPSefInput();
    ASSERT_TRUE(sef);
    const std::size_t gruppi = GruppiPiastreStampa(*sef, true).size() + GruppiPiastreStampa(*sef, false).size();
    ASSERT_GT(gruppi, 0u);
    TFinestraComponentiProva f(nullptr, e.Modello, e.Calcolo, {});
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    ASSERT_EQ(f.CheckTelai.size(), 2u);
    for (QCheckBox* c : f.CheckTelai)
        c->setChecked(false);
    EXPECT_EQ(f.Disegni().size(), 8 * gruppi);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 0 || c == 6);
    const auto d = f.Disegni();
    ASSERT_EQ(d.size(), 2 * gruppi);
    EXPECT_TRUE(Contiene(TestiDisegno(d[0]), "Nx"));
    EXPECT_TRUE(Contiene(TestiDisegno(d[1]), "Qx"));

    // The two perimeter walls of both storeys, each with its own group.
    const auto pareti = PareteSolutoreTelaio(*sef, e.Modello, 1);
    ASSERT_EQ(pareti.size(), 4u);
    for (const auto& [glob, g] : pareti) {
        EXPECT_EQ(sef->Piastre[static_cast<std::size_t>(g)].NumeroGlobale, glob);
        int piano = 0, num = 0;
        const auto w = e.Modello.Muri.getMuroGlob(glob, piano, num);
        EXPECT_GE(w.Filo1, 7);
        EXPECT_GE(w.Filo2, 7);
    }
    EXPECT_TRUE(PareteSolutoreTelaio(*sef, e.Modello, 2).empty());
    // Frames only: the wall frame and the frame of beams and columns, six
    // diagrams each.
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(false);
    for (QCheckBox* c : f.CheckTelai)
        c->setChecked(true);
    const auto telai = f.Disegni();
    ASSERT_EQ(telai.size(), 12u);
    EXPECT_TRUE(Contiene(TestiDisegno(telai[0]), "Telaio 1 - "));
    EXPECT_TRUE(Contiene(TestiDisegno(telai[6]), "Telaio 2 - "));
}

// The components chosen are kept in the settings under their names; a file
// of the versions that drew one component keeps that one alone.
TEST(FormStampaComponenti, ComponentiNelleImpostazioni)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_componenti_impostazioni";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto e = esempio_test::EsempioCondiviso("form_stampa_componenti_impostazioni_esempio");
    ASSERT_TRUE(e->Riuscito);
    {
        TFinestraComponentiProva f(nullptr, e->Modello, e->Calcolo, dir);
        f.Componenti[1]->setChecked(false);
        f.ComponentiPiastre[7]->setChecked(false);
        f.ScriviImpostazioni();
    }
    TImpostazioniStampa s;
    for (const char* n : {"Sollecitazione_N", "Sollecitazione_Mt", "SollecitazionePiastre_Qy"})
        s.Imposta(n, "?");
    ASSERT_TRUE(LeggiImpostazioniStampa(dir / "StampaSchemiDiagrammi.dat", s, false));
    EXPECT_EQ(s.Valore("Sollecitazione_N"), "true");
    EXPECT_EQ(s.Valore("Sollecitazione_Mt"), "false");
    EXPECT_EQ(s.Valore("SollecitazionePiastre_Qy"), "false");
    TFinestraComponentiProva g(nullptr, e->Modello, e->Calcolo, dir);
    g.LeggiImpostazioni();
    EXPECT_FALSE(g.Componenti[1]->isChecked());
    EXPECT_TRUE(g.Componenti[2]->isChecked());
    EXPECT_FALSE(g.ComponentiPiastre[7]->isChecked());

    TImpostazioniStampa v;
    v.Imposta("Sollecitazione", g.Componenti[4]->text().toStdString());
    v.Imposta("SollecitazionePiastre", g.ComponentiPiastre[6]->text().toStdString());
    ScriviImpostazioniStampa(dir / "StampaSchemiDiagrammi.dat", v, false);
    g.LeggiImpostazioni();
    for (std::size_t c = 0; c < g.Componenti.size(); ++c)
        EXPECT_EQ(g.Componenti[c]->isChecked(), c == 4) << c;
    for (std::size_t c = 0; c < g.ComponentiPiastre.size(); ++c)
        EXPECT_EQ(g.ComponentiPiastre[c]->isChecked(), c == 6) << c;
    fs::remove_all(dir);
}
