// The floor report window: the chapter tree of a predalle floor with its
// check-result file, "GENERA" writing the ticked chapters to
// NomeFileTmp + ".Relazione.rtf" and opening it, an unticked chapter left
// out, the pictures of the structure and of the section in it, and
// "VISUALIZZA" on a floor without a report telling so.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Relazione.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Sistemaoperativo.h"

using namespace pendrel;
namespace fs = std::filesystem;

namespace {

Tpdl_class PredalleFinestra()
{
    Tpdl_class m;
    m.Clear();
    m.AddNodo();
    m.SetPt(1, 4000, 0);
    m.SetPt(2, 8000, 0);
    for (int i = 0; i < 3; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    auto s = m.solaio();
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.LarghezzaModulo(500);
    s.LarghezzaAlleggerimento(380);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    m.TySolaio(0);
    return m;
}

// Every per-member array of the two members, the phase-1 deflection run.
quarnet::Tpdl_Dati_Output_ProgTCont Uscita()
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.FlexPredF1.assign(2, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
    o.Flessione.assign(2, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
    o.Taglio.assign(2, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    o.DefFase1.assign(2, {5, 4000, 16, 8, 2});
    o.Presenti = {1, 0, 0, 0};
    return o;
}

QTreeWidgetItem* Voce(QTreeWidget* t, const QString& testo)
{
    for (QTreeWidgetItemIterator i(t); *i; ++i)
        if ((*i)->text(0) == testo)
            return *i;
    return nullptr;
}

} // namespace

TEST(FpdlRelazione, AlberoGeneraEVisualizza)
{
    const auto dir = fs::path(MOVRA_TEST_TMP) / "fpdl_relazione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Solaio").string();
    const auto m = PredalleFinestra();
    auto* dialoghi = new vantor::TDialoghiScriptati;
    auto vecchi = vantor::InstallaDialoghi(std::unique_ptr<vantor::Dialoghi>(dialoghi));
    std::vector<fs::path> aperti;
    auto apri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool) {
        aperti.push_back(f);
        return true;
    });

    // Without a check-result file: no "Verifiche", no report to show.
    {
        TFpdl_Relazione w;
        w.Prepara(base, m);
        EXPECT_EQ(w.windowTitle(), "Relazione di Calcolo");
        EXPECT_NE(Voce(w.Albero(), "Analisi dei carichi"), nullptr);
        EXPECT_EQ(Voce(w.Albero(), "Verifiche"), nullptr);
        EXPECT_FALSE(w.PulsanteVisualizza()->isEnabled());
        w.Visualizza();
        EXPECT_TRUE(dialoghi->HaMostrato("La relazione non esiste! Per aprirla bisogna prima crearla!"));
        EXPECT_TRUE(aperti.empty());
    }
    {
        vantor::TFlussoFile f(base + ".ver", vantor::TFlussoFile::Modo::Crea);
        quarnet::ScriviFileVerificheSolaio(f, 3, Uscita());
    }
    TFpdl_Relazione w;
    w.Prepara(base, m);
    ASSERT_NE(Voce(w.Albero(), "Verifiche"), nullptr);
    EXPECT_NE(Voce(w.Albero(), "Verifiche - Deformabilità - Fase 1"), nullptr);
    auto* taglio = Voce(w.Albero(), "Verifiche SLU - Taglio - Fase 2");
    ASSERT_NE(taglio, nullptr);
    taglio->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(w.Genera());
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], fs::path(base + ".Relazione.rtf"));
    EXPECT_TRUE(w.PulsanteVisualizza()->isEnabled());
    std::ifstream in(aperti[0], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const auto rtf = ss.str();
    // Three pictures: the structure's on the title page, before its title;
    // at the head of the section's chapter the floor type's sketch, then
    // the section's own, both before the section in words.
    const auto titolo = rtf.find("Relazione di Calcolo");
    const auto prima = rtf.find("\\pict");
    ASSERT_NE(prima, std::string::npos);
    EXPECT_LT(prima, titolo);
    const auto seconda = rtf.find("\\pict", prima + 1);
    ASSERT_NE(seconda, std::string::npos);
    EXPECT_GT(seconda, rtf.find("CARATTERISTICHE DELLA SEZIONE TRASVERSALE"));
    const auto terza = rtf.find("\\pict", seconda + 1);
    ASSERT_NE(terza, std::string::npos);
    EXPECT_LT(terza, rtf.find("La sezione trasversale"));
    EXPECT_EQ(rtf.find("\\pict", terza + 1), std::string::npos);
    // The sketch is the type's as the windows draw it: 180 × 150 pixels.
    EXPECT_EQ(SchizzoTipoSolaio(m.CodiceTipoSolaio(), m.Solaio(), 180, 150).Width(), 180);
    const auto d = vantor::LeggiRtf(rtf);
    EXPECT_EQ(d.immagini, 3);
    std::string testo;
    for (const auto& b : d.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            testo += p->testo + "\n";
    // The full report: norms, reference system, materials, models, section,
    // loads, analysis data, combinations and bars before the checks.
    EXPECT_NE(testo.find("1. NORMATIVA DI RIFERIMENTO.\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("10. VERIFICHE.\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("10.3. Verifiche SLU - Flessione - Fase 2\n"), std::string::npos);
    EXPECT_EQ(testo.find("Taglio"), std::string::npos);
    EXPECT_NE(testo.find("10.4. Verifiche SLU - Punzonamento.\n"), std::string::npos);
    EXPECT_FALSE(d.sommario.empty());

    vantor::InstallaApriConProgramma(apri);
    vantor::InstallaDialoghi(std::move(vecchi));
    // MOVRA_TIENI_PROVE=1 keeps the report to look at.
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// A cast floor of one phase (kind byte 1) of each type, calculated in its
// one model: the check window runs its checks on the one phase's
// envelopes and writes its report; the report window, given the solver's
// results of that phase, lists the results chapters and writes them, with
// no error of a missing phase and no phase named in the tree or the text.
TEST(FpdlRelazione, SolaioInUnaFaseDiOgniTipo)
{
    const auto dir = fs::path(MOVRA_TEST_TMP) / "fpdl_relazione_una_fase";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto* dialoghi = new vantor::TDialoghiScriptati;
    auto vecchi = vantor::InstallaDialoghi(std::unique_ptr<vantor::Dialoghi>(dialoghi));
    std::vector<fs::path> aperti;
    auto apri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool) {
        aperti.push_back(f);
        return true;
    });
    for (int tipo : {1, 2, 3, 4}) {
        SCOPED_TRACE(tipo);
        Tpdl_class m = PredalleFinestra();
        auto s = m.solaio();
        s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
        if (tipo <= 2) {
            // Six 150 mm ribs: type 1 by its pitch, a 40 mm bottom and
            // 60 mm sloping webs; type 2 by its 60 mm gap between ribs.
            const bool t1 = tipo == 1;
            s.NumModuli(6);
            s.AltezzaNervatura(55);
            s.LarghezzaAlleggerimento(t1 ? 60 : 15);
            s.LarghezzaModulo2(t1 ? 40 : 60);
            s.LarghezzaModulo(t1 ? 150 : 60);
            s.SpessoreSoletta(60);
            s.SpessoreLamiera(1);
            s.AreaLamiera(12);
            s.InerziaLamiera(60);
            s.LarghezzaStriscia(900);
        } else if (tipo == 4) {
            // Two blocks on a 1200 mm panel.
            s.LarghezzaModulo(1200);
            s.LarghezzaStriscia(2400);
        }
        m.solaio(s);
        m.TySolaio(1);
        auto g = m.DatiGen();
        g.PermPortatiFase1(150);
        g.CaricoEsercizio(200);
        m.DatiGen(g);
        const std::string base = (dir / ("Tipo" + std::to_string(tipo))).string();
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo(base + ".calc");
        TCalcoloSolaio calc;
        std::string msg;
        ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);

        // The check window on the one phase.
        TFpdl_Verifiche v;
        ASSERT_NO_THROW(v.Imposta(m, &inv, nullptr, false));
        QString errore;
        ASSERT_TRUE(v.ScriviRelazione(base + ".ridotta.rtf", errore)) << errore.toStdString();
        {
            vantor::TFlussoFile f(base + ".ver", vantor::TFlussoFile::Modo::Crea);
            quarnet::ScriviFileVerificheSolaio(f, 3, v.Uscita());
        }

        // The report window with the solver's results of that phase.
        TFpdl_Relazione w;
        w.Prepara(base, m, {}, {}, TRisultatiFasi{&c1, nullptr, &inv, nullptr});
        for (const char* voce : {"Risultati di calcolo ", "Risultati ", "Cinematismi nodali", "Sollecitazioni aste",
                                 "Reazioni vincolari", "Verifiche"})
            EXPECT_NE(Voce(w.Albero(), voce), nullptr) << voce;
        for (QTreeWidgetItemIterator i(w.Albero()); *i; ++i)
            EXPECT_FALSE((*i)->text(0).contains("Fase", Qt::CaseInsensitive)) << (*i)->text(0).toStdString();
        aperti.clear();
        ASSERT_TRUE(w.Genera());
        ASSERT_EQ(aperti.size(), 1u);
        EXPECT_FALSE(dialoghi->HaMostrato("non disponibili"));
        std::ifstream in(aperti[0], std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const auto d = vantor::LeggiRtf(ss.str());
        std::string testo;
        for (const auto& b : d.blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                testo += p->testo + "\n";
            else if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& r : t->righe)
                    for (const auto& c : r)
                        testo += c + "\n";
        }
        EXPECT_NE(testo.find(". RISULTATI DI CALCOLO.\n"), std::string::npos);
        EXPECT_NE(testo.find(". Reazioni vincolari.\n"), std::string::npos);
        EXPECT_NE(testo.find("INVILUPPO s.l.u. MASSIMO"), std::string::npos);
        EXPECT_NE(testo.find("Peso proprio getto CLS"), std::string::npos);
        std::string minuscolo = testo;
        std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(),
                       [](unsigned char k) { return k < 128 ? static_cast<char>(std::tolower(k)) : static_cast<char>(k); });
        EXPECT_EQ(minuscolo.find("fase"), std::string::npos);
    }
    vantor::InstallaApriConProgramma(apri);
    vantor::InstallaDialoghi(std::move(vecchi));
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}
