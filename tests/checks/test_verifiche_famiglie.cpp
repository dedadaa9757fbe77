// The reinforced-concrete checkers wired into the check run, on the framed
// example calculated once for the whole suite: every column and every span
// above the foundations checked, outcomes read back from the record files,
// elements equal to their checker called alone, 1 and 8 threads writing the
// same bytes, and a beam whose given bars are too few failing with its
// message while the same beam with enough bars passes.
// Hand figures of the bars of that beam: riferimenti/verifiche_famiglie.py.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <map>
#include <numbers>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "prefs/UCampiPiano.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSlu.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Flussi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

struct TEsempioFamiglie {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    fs::path Cartella;
    // The run on one thread, kept for the tests that read it.
    std::string Base1;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    std::string Giornale;
    // Base1's files as the run left them: the tests that check an element
    // again write into its folder (the columns' least moments).
    std::map<std::string, std::vector<uint8_t>> FileUno;
    // The generated records copied before any test checks them, for the
    // run on eight threads.
    std::string Base8;
};

std::string CopiaCartellaFam(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

std::map<std::string, std::vector<uint8_t>> LeggiCartellaFam(const fs::path& dir)
{
    std::map<std::string, std::vector<uint8_t>> c;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            c[e.path().filename().string()] = vantor::CaricaFile(e.path());
    return c;
}

TEsempioFamiglie& EsempioFam()
{
    static TEsempioFamiglie t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("fam_esempio");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        t.Cartella = fs::path(t.E->Base).parent_path();
        t.Base1 = CopiaCartellaFam(t.Cartella, "fam_uno");
        t.Base8 = CopiaCartellaFam(t.Cartella, "fam_otto");
        TMotoreVerifiche mv(t.E->Modello, t.Base1, t.Base1 + ".calcolazione");
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        t.PerFase = mv.PerFase;
        t.Giornale = g.Testo();
        t.FileUno = LeggiCartellaFam(fs::path(t.Base1).parent_path());
    }
    return t;
}

template <class R>
std::vector<R> LeggiRecordFam(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    std::vector<R> v;
    const int64_t n = R::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        auto r = std::make_unique<R>();
        r->FileRead(k);
        v.push_back(*r);
    }
    R::FileChiudi();
    return v;
}

} // namespace

TEST(VerificheFamiglieCA, EsempioColonneECampateVerificateComeIRecord)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& col = t.PerFase[TTipoFaseVerifica::FaseVerColonne];
    const auto& cam = t.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
    EXPECT_GT(col.Elementi, 0);
    EXPECT_GT(cam.Elementi, 0);
    // Every column and every span above the foundations is checked.
    EXPECT_EQ(col.NonVerificati, 0);
    EXPECT_EQ(cam.NonVerificati, 0);
    EXPECT_EQ(col.Verificati, col.Elementi);
    EXPECT_EQ(cam.Verificati, cam.Elementi);

    // The outcomes in the records are the run's counts.
    const auto colonne = LeggiRecordFam<checkdata::TColonna>(t.Base1);
    const auto campate = LeggiRecordFam<checkdata::TCampata>(t.Base1);
    int colKo = 0, colOk = 0, camKo = 0, camOk = 0;
    for (const auto& c : colonne) {
        colKo += c.EsitoVerifica == checkdata::EV_KO;
        colOk += c.EsitoVerifica == checkdata::EV_OK;
    }
    for (const auto& c : campate) {
        if (c.Forma == u'F')
            continue;
        camKo += c.EsitoVerifica == checkdata::EV_KO;
        camOk += c.EsitoVerifica == checkdata::EV_OK;
    }
    EXPECT_EQ(colKo, col.Falliti);
    EXPECT_EQ(colOk, col.Superati);
    EXPECT_EQ(camKo, cam.Falliti);
    EXPECT_EQ(camOk, cam.Superati);

    // Two columns and two spans: the checker called alone on the record as
    // the generation left it gives the same bytes (a column) or the same
    // outcome with the designed bars (a span: the run then checks it again
    // with the bars its beam line lays, at every section at least as many).
    const auto colGen = LeggiRecordFam<checkdata::TColonna>(t.E->Base);
    const auto camGen = LeggiRecordFam<checkdata::TCampata>(t.E->Base);
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    for (std::size_t k : {std::size_t{0}, colGen.size() - 1}) {
        auto c = std::make_unique<checkdata::TColonna>(colGen[k]);
        const bool ok = VerificaColonnaCAModello(*c, r);
        EXPECT_EQ(ok, colonne[k].EsitoVerifica == checkdata::EV_OK) << k;
        EXPECT_EQ(c->EsitoVerifica, colonne[k].EsitoVerifica) << k;
        EXPECT_EQ(std::memcmp(c->Mat_CA.Dati.data(), colonne[k].Mat_CA.Dati.data(), checkdata::TColonna_Mat_CA::DimComp), 0) << k;
    }
    TRisorseVerifica rc(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
    int fatti = 0;
    for (std::size_t k = 0; k < camGen.size() && fatti < 2; ++k) {
        if (camGen[k].Forma == u'F')
            continue;
        auto c = std::make_unique<checkdata::TCampata>(camGen[k]);
        const bool ok = VerificaCampataCAModello(*c, rc);
        EXPECT_EQ(ok, campate[k].EsitoVerifica == checkdata::EV_OK) << k;
        const auto progettate = LeggiFerriFacceCampata(*c), posate = LeggiFerriFacceCampata(campate[k]);
        ASSERT_EQ(progettate.size(), posate.size()) << k;
        for (std::size_t e = 0; e < posate.size(); ++e) {
            ASSERT_EQ(progettate[e].size(), posate[e].size()) << k;
            for (std::size_t s = 0; s < posate[e].size(); ++s) {
                EXPECT_EQ(progettate[e][s].Origine, TOrigineFerriFacce::Progettate);
                EXPECT_EQ(posate[e][s].Origine, TOrigineFerriFacce::Posate);
                EXPECT_GE(posate[e][s].AreaInf, progettate[e][s].AreaInf - 1e-3f) << k << " " << e << " " << s;
                EXPECT_GE(posate[e][s].AreaSup, progettate[e][s].AreaSup - 1e-3f) << k << " " << e << " " << s;
            }
        }
        ++fatti;
    }
    EXPECT_EQ(fatti, 2);
}

TEST(VerificheFamiglieCA, UnoEOttoThreadStessiFile)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string& base8 = t.Base8;
    TMotoreVerifiche mv(t.E->Modello, base8, base8 + ".calcolazione");
    mv.NumThread = 8;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    EXPECT_EQ(g.Testo(), t.Giornale);
    EXPECT_TRUE(LeggiCartellaFam(fs::path(base8).parent_path()) == t.FileUno);
}

// The joints pass through three phases (joint, hierarchy of strengths,
// folded outcome) over one record: a failed node is listed once in the log,
// with its reasons, not once a phase. The ties of storey 1 held to 8 mm at
// 60 mm at least (the storey's preferences) fail the interior joints whose
// demand they cannot meet (riferimenti/nodi_verifica.py: 18.10 of 19.44
// cm²; with 8 mm alone 8/50 now meet it, 24.13 cm²).
TEST(VerificheFamiglieCA, NodoFallitoUnaVoltaNelGiornale)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    pref.Piano[1].b[prefs::piano::Pil_CA_Sta_Fi_Min] = 8;
    pref.Piano[1].b[prefs::piano::Pil_CA_Sta_Fi_Max] = 8;
    pref.Piano[1].b[prefs::piano::Pil_CA_Sta_Dist_Min] = 6;
    const std::string base = CopiaCartellaFam(t.Cartella, "fam_nodi_falliti");
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    pref = prima;
    const std::string giornale = g.Testo();
    ASSERT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerNodiStru].Falliti, 0) << giornale;
    std::map<std::string, int> titoli;
    std::istringstream in(giornale);
    for (std::string riga; std::getline(in, riga);)
        if (riga.rfind("Nodo ", 0) == 0)
            ++titoli[riga];
    EXPECT_EQ(static_cast<int>(titoli.size()), mv.PerFase[TTipoFaseVerifica::FaseVerNodiEsitoGlob].Falliti);
    for (const auto& [riga, volte] : titoli)
        EXPECT_EQ(volte, 1) << riga;
}

// The first span of storey 1 with bars given in its record: two 8 mm bars a
// face cannot carry its end moment of 183 kNm (fails, with the bending
// message in the log); six 20 mm bars a face can.
TEST(VerificheFamiglieCA, TraveConFerriDatiPochiFallisceAbbastanzaPassa)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto camGen = LeggiRecordFam<checkdata::TCampata>(t.E->Base);
    std::size_t k = 0;
    while (k < camGen.size() && (camGen[k].Forma == u'F' || camGen[k].Piano != 1))
        ++k;
    ASSERT_LT(k, camGen.size());
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
    // The bending safety of the span and the resisting moment of its governing
    // section (the start, where the hogging moment is largest).
    auto prova = [&](uint8_t n, uint8_t diam, std::string& log, float& mrd, float& coeff) {
        auto c = std::make_unique<checkdata::TCampata>(camGen[k]);
        auto pf = c->Mat_CA.PreFle(0);
        TArmInSezTrasv a;
        a.NumFerriA1 = a.NumFerriA2 = n;
        a.DiamA1 = a.DiamA2 = diam;
        std::memcpy(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx, &a, 96);
        const TRegistroVerificatori reg = TRegistroVerificatori::Predefinito();
        const auto esito = VerificaCampata(*c, r, reg);
        TGiornaleVerifiche g;
        if (esito.Esito == TEsitoElemento::Fallito)
            VisualizzaErroriCampata(*c, g);
        log = g.Testo() + esito.Messaggio;
        const auto q = c->Mat_CA.PreFle(0);
        mrd = q.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + MomRes::MRx);
        coeff = q.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
        return esito.Esito;
    };
    std::string logPochi, logMolti;
    float mrd = 0, coeff = 0;
    EXPECT_EQ(prova(2, 8, logPochi, mrd, coeff), TEsitoElemento::Fallito);
    EXPECT_NE(logPochi.find(MessaggioVerificaCA(30)), std::string::npos) << logPochi;
    // riferimenti/verifiche_famiglie.py: 189207 daN cm, 0.1037 of the end's hogging moment
    // (0.0958 while the face read its response-curve part as the larger station).
    EXPECT_NEAR(mrd, 189207.0, 0.005 * 189207.0);
    EXPECT_NEAR(coeff, 0.1037, 0.002);
    EXPECT_EQ(prova(6, 20, logMolti, mrd, coeff), TEsitoElemento::Superato) << logMolti;
    EXPECT_NEAR(mrd, 3023818.0, 0.005 * 3023818.0);
    EXPECT_NEAR(coeff, 1.6567, 0.006);
}

// The interior column of line 5 on storey 1 (50 x 50 cm) finds its bars
// within the code's greatest steel and passes, with no code of an
// impossible design and nothing in the log. A second run over the records,
// whose bars the first run stored, reaches the same outcomes.
TEST(VerificheFamiglieCA, ColonnaInternaProgettataEDiNuovoAlSecondoGiro)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto colonne = LeggiRecordFam<checkdata::TColonna>(t.Base1);
    bool trovata = false;
    for (const auto& c : colonne) {
        if (c.Filo != 5 || c.Piano != 1)
            continue;
        trovata = true;
        EXPECT_EQ(c.EsitoVerifica, checkdata::EV_OK);
        const uint8_t codice = c.Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMassima);
        EXPECT_EQ(codice, 0);
        auto copia = std::make_unique<checkdata::TColonna>(c);
        TGiornaleVerifiche g;
        VisualizzaErroriColonna(*copia, g);
        EXPECT_EQ(g.Testo().find(MessaggioVerificaCA(45)), std::string::npos) << g.Testo();
    }
    EXPECT_TRUE(trovata);

    const std::string base2 = CopiaCartellaFam(fs::path(t.Base1).parent_path(), "fam_secondo");
    TMotoreVerifiche mv(t.E->Modello, base2, base2 + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    const auto seconde = LeggiRecordFam<checkdata::TColonna>(base2);
    ASSERT_EQ(seconde.size(), colonne.size());
    for (std::size_t k = 0; k < colonne.size(); ++k)
        EXPECT_EQ(seconde[k].EsitoVerifica, colonne[k].EsitoVerifica) << k;
    const auto campate = LeggiRecordFam<checkdata::TCampata>(t.Base1);
    const auto campate2 = LeggiRecordFam<checkdata::TCampata>(base2);
    ASSERT_EQ(campate2.size(), campate.size());
    for (std::size_t k = 0; k < campate.size(); ++k)
        EXPECT_EQ(campate2[k].EsitoVerifica, campate[k].EsitoVerifica) << k;
}

// The gravity load of the seismic combination that a span's capacity-design
// shear adds: every span of the first storey against the hand loads
// (riferimenti/carico_gravita_travi.py prints them).
TEST(VerificheFamiglieCA, CaricoGravitaSismaDelleTravi)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto camGen = LeggiRecordFam<checkdata::TCampata>(t.E->Base);
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica rc(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
    // By the span's end lines: the interior beam along X, the edge beams
    // along X, the perimeter beams along Y, the interior beam along Y.
    const std::map<std::pair<int, int>, double> atteso = {
        {{4, 5}, 28.95}, {{5, 6}, 28.95}, {{1, 2}, 24.35}, {{2, 3}, 24.35}, {{7, 8}, 24.35}, {{8, 9}, 24.35},
        {{1, 4}, 11.75}, {{4, 7}, 11.75}, {{3, 6}, 11.75}, {{6, 9}, 11.75}, {{2, 5}, 3.75},  {{5, 8}, 3.75}};
    int viste = 0;
    for (std::size_t k = 0; k < camGen.size(); ++k) {
        if (camGen[k].Forma == u'F' || camGen[k].Piano != 1)
            continue;
        auto c = std::make_unique<checkdata::TCampata>(camGen[k]);
        const auto it = atteso.find({std::min(c->Ni, c->Nf), std::max(c->Ni, c->Nf)});
        ASSERT_NE(it, atteso.end()) << c->Ni << "-" << c->Nf;
        EXPECT_NEAR(CaricoGravitaCampataCA(*c, rc), it->second, 1e-4 * it->second) << c->Ni << "-" << c->Nf;
        ++viste;
    }
    EXPECT_EQ(viste, 12);
}

// With the preferences a new design gets (capacity design on), the spans of
// the example carry the capacity-design shear: γRd ΣMRd / l from the bars
// provided plus the gravity shear of the seismic combination: their zones'
// acting shear never below the run's without it, some above, and their
// stirrups can only grow.
TEST(VerificheFamiglieCA, TraviConGerarchiaDelleResistenze)
{
    constexpr std::size_t VsdZonaStaffe = 12; // VSd XY in a zone entry
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salvate = pref;
    pref.Varie.Gerarchia_Resistenze_Verifica = true;
    const std::string base = CopiaCartellaFam(t.Cartella, "fam_gerarchia");
    {
        TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
        mv.NumThread = 4;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerCampateElev, false);
        const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
        EXPECT_EQ(c.Verificati, c.Elementi);
        EXPECT_EQ(c.Superati, c.Elementi); // the designed stirrups carry it
    }
    const auto senza = LeggiRecordFam<checkdata::TCampata>(t.Base1);
    const auto con = LeggiRecordFam<checkdata::TCampata>(base);
    ASSERT_EQ(senza.size(), con.size());
    int maggiori = 0;
    for (std::size_t k = 0; k < con.size(); ++k) {
        if (con[k].Forma == u'F')
            continue;
        const auto a = checkdata::TStaffature::Leggi(senza[k].Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        const auto b = checkdata::TStaffature::Leggi(con[k].Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        ASSERT_EQ(a.NumBlocchi, b.NumBlocchi) << k;
        for (int z = 1; z <= b.NumBlocchi; ++z) {
            EXPECT_LE(b.Passo(z), a.Passo(z) + 1e-3f) << "campata " << k << " zona " << z;
            // The zone's acting shear (VSd of the stirrups' plane): the
            // capacity-design one never below the analysis's.
            float va, vb;
            std::memcpy(&va, a.Sect[static_cast<std::size_t>(z - 1)].data() + VsdZonaStaffe, 4);
            std::memcpy(&vb, b.Sect[static_cast<std::size_t>(z - 1)].data() + VsdZonaStaffe, 4);
            EXPECT_GE(vb, va * (1 - 1e-4f)) << "campata " << k << " zona " << z;
            maggiori += vb > va * 1.001f;
        }
    }
    // Capacity design raises the spans' shear; the stirrups the class's
    // detailing lays in the critical zones (with or without it) carry it.
    EXPECT_GT(maggiori, 0);
    pref = salvate;
}

// With the torsion check asked, a column of the example is checked with the
// torsion of its tie blocks in the run's own way: the largest acting torque
// of its blocks is the largest |T| of the loads the run hands the checker
// (N·mm in the record), every block holding a torque has a resisting torque
// and its ratio, the summary is their least ratio, and the column's outcome
// counts the torsion outcome bytes.
TEST(VerificheFamiglieCA, ColonnaConTorsioneDeiBlocchi)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    pref.Slu.PilasCA.EseguiVerificaTorsione = true;
    const auto colGen = LeggiRecordFam<checkdata::TColonna>(t.E->Base);
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    auto c = std::make_unique<checkdata::TColonna>(colGen[0]);
    const bool ok = VerificaColonnaCAModello(*c, r);
    const auto casi = CasiUltimiColonnaCA(*c, r);
    pref = prima;
    double tMax = 0;
    for (const auto& l : casi.Carichi)
        for (const auto& q : l)
            tMax = std::max<double>(tMax, std::round(std::fabs(q.T)));
    ASSERT_GT(tMax, 1.0) << "the example's column carries no torque";
    using T = checkdata::TColonnaTaglioSLU;
    const auto tg = c->Mat_CA.Taglio(0);
    const auto st = checkdata::TStaffature::Leggi(tg.data() + T::Staffe);
    ASSERT_GE(st.NumBlocchi, 1);
    float mtMax = 0, sMin = 10000;
    for (int b = 0; b < st.NumBlocchi; ++b) {
        float mt, mr, s;
        std::memcpy(&mt, st.Sect[static_cast<std::size_t>(b)].data() + TBloccoStaffe::MtSd, 4);
        std::memcpy(&mr, st.Sect[static_cast<std::size_t>(b)].data() + TBloccoStaffe::MtRd, 4);
        std::memcpy(&s, st.Sect[static_cast<std::size_t>(b)].data() + TBloccoStaffe::CoefSicTors, 4);
        mtMax = std::max(mtMax, mt);
        if (mt > 0) {
            EXPECT_GT(mr, 0.0f) << b;
            EXPECT_NEAR(s, mr / mt, 1e-4 * s) << b;
            sMin = std::min(sMin, s);
        }
    }
    EXPECT_NEAR(mtMax, tMax * 100, 1e-6 * tMax * 100);
    EXPECT_FLOAT_EQ(st.S_tors, sMin);
    const bool torsioneOk = tg.B(T::EsitoVerificaTorsione) == 0 && tg.B(T::EsitoVerificaTagTors) == 0;
    EXPECT_EQ(torsioneOk, sMin >= 1.0f);
    if (!torsioneOk) {
        EXPECT_FALSE(ok);
    }
}

// The first span of storey 1 with six 20 mm bars a face, and the first
// column, checked at SLV and then at the assessment's damage limit state
// (SLD, kind 1): that check reads its own envelope and writes its own
// blocks, the SLV ones untouched; the bars are those of the SLV blocks, the
// materials the same, so the span's resisting moment is the SLV road's hand
// figure (riferimenti/verifiche_famiglie.py: 3023818 daN cm). At SLC
// (kind 8) the checkers take the same road, but this calculation holds no
// SLC results: a clear error, the record's SLV blocks untouched.
// Allowable stresses and SLO are still refused.
TEST(VerificheFamiglieCA, TraveEColonnaAgliAltriStatiLimiteNeiLoroBlocchi)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto camGen = LeggiRecordFam<checkdata::TCampata>(t.E->Base);
    const auto colGen = LeggiRecordFam<checkdata::TColonna>(t.E->Base);
    std::size_t k = 0;
    while (k < camGen.size() && (camGen[k].Forma == u'F' || camGen[k].Piano != 1))
        ++k;
    ASSERT_LT(k, camGen.size());
    ASSERT_FALSE(colGen.empty());
    checkdata::ImpostaNomeFileTmp(t.Base1);
    auto risorse = [&](uint8_t kind, TTipoFaseVerifica f) {
        return std::make_unique<TRisorseVerifica>(t.E->Modello, t.Base1 + ".calcolazione", kind, f);
    };
    using PC = checkdata::TCampataPreFleSLU;
    using TC = checkdata::TCampataTaglioSLU;
    using PK = checkdata::TColonnaPreFleSLU;
    auto slv = std::make_unique<checkdata::TCampata>(camGen[k]);
    {
        TArmInSezTrasv a;
        a.NumFerriA1 = a.NumFerriA2 = 6;
        a.DiamA1 = a.DiamA2 = 20;
        std::memcpy(slv->Mat_CA.PreFle(0).data() + PC::SezioniEx, &a, 96);
        auto r = risorse(0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*slv, *r);
    }
    ASSERT_TRUE(slv->Mat_CA.PreFle(0).Bool(PC::Eseguita));
    const float mEdSlv = slv->Mat_CA.PreFle(0).Get<float>(PC::ValResSezTrave + MomRes::Mx);
    for (const uint8_t kind : {uint8_t{1}}) {
        SCOPED_TRACE(int(kind));
        const int b = kind == 8 ? 1 : 2;
        auto c = std::make_unique<checkdata::TCampata>(*slv);
        auto r = risorse(kind, TTipoFaseVerifica::FaseVerCampateElev);
        const bool ok = VerificaCampataCAModello(*c, *r);
        const auto pf = c->Mat_CA.PreFle(b);
        EXPECT_TRUE(pf.Bool(PC::Eseguita));
        EXPECT_TRUE(c->Mat_CA.Taglio(b).Bool(TC::Eseguita));
        EXPECT_FALSE(c->Mat_CA.PreFle(3 - b).Bool(PC::Eseguita));
        // The SLV blocks are the SLV run's, byte for byte.
        EXPECT_EQ(std::memcmp(c->Mat_CA.PreFle(0).data(), slv->Mat_CA.PreFle(0).data(), PC::Dimensione), 0);
        EXPECT_EQ(std::memcmp(c->Mat_CA.Taglio(0).data(), slv->Mat_CA.Taglio(0).data(), TC::Dimensione), 0);
        const float mrd = pf.Get<float>(PC::ValResSezTrave + MomRes::MRx);
        const float med = pf.Get<float>(PC::ValResSezTrave + MomRes::Mx);
        const float coeff = pf.Get<float>(PC::ValResSezTrave + MomRes::CoeffSic);
        EXPECT_NEAR(std::fabs(mrd), 3023818.0, 0.005 * 3023818.0);
        ASSERT_GT(std::fabs(med), 0.0f);
        EXPECT_NEAR(coeff, std::fabs(mrd / med), 0.002 * coeff);
        EXPECT_EQ(ok, coeff >= 1.0f && pf.CodiceSlu(1) == 0 && c->Mat_CA.Taglio(b).B(TC::EsitoVerificaTaglio) == 0);
        std::printf("span at kind %d: MEd %.0f (SLV %.0f), MRd %.0f daN cm, ratio %.4f\n", int(kind), med, mEdSlv, mrd,
                    coeff);
    }
    auto colSlv = std::make_unique<checkdata::TColonna>(colGen[0]);
    {
        auto r = risorse(0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*colSlv, *r);
    }
    ASSERT_TRUE(colSlv->Mat_CA.PreFle(0).Bool(PK::Eseguita));
    for (const uint8_t kind : {uint8_t{1}}) {
        SCOPED_TRACE(int(kind));
        const int b = kind == 8 ? 1 : 2;
        auto c = std::make_unique<checkdata::TColonna>(*colSlv);
        auto r = risorse(kind, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, *r);
        const auto pf = c->Mat_CA.PreFle(b);
        EXPECT_TRUE(pf.Bool(PK::Eseguita));
        EXPECT_EQ(std::memcmp(c->Mat_CA.PreFle(0).data(), colSlv->Mat_CA.PreFle(0).data(), PK::Dimensione), 0);
        EXPECT_EQ(std::memcmp(c->Mat_CA.Taglio(0).data(), colSlv->Mat_CA.Taglio(0).data(),
                              checkdata::TColonnaTaglioSLU::Dimensione),
                  0);
        // The bars checked are the SLV block's.
        EXPECT_EQ(std::memcmp(pf.data() + PK::SezioniEx, colSlv->Mat_CA.PreFle(0).data() + PK::SezioniEx, 3 * 96), 0);
        const float coeff = pf.Get<float>(PK::ValResSezTrave + MomRes::CoeffSic);
        EXPECT_TRUE(std::isfinite(coeff));
        EXPECT_GT(coeff, 0.0f);
        std::printf("column at kind %d: ratio %.4f (SLV %.4f)\n", int(kind), coeff,
                    colSlv->Mat_CA.PreFle(0).Get<float>(PK::ValResSezTrave + MomRes::CoeffSic));
    }
    {
        auto c = std::make_unique<checkdata::TCampata>(*slv);
        auto r = risorse(8, TTipoFaseVerifica::FaseVerCampateElev);
        try {
            VerificaCampataCAModello(*c, *r);
            ADD_FAILURE() << "SLC senza risultati";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("tipo di verifica 8"), std::string::npos) << e.what();
        }
        EXPECT_EQ(std::memcmp(c->Mat_CA.PreFle(0).data(), slv->Mat_CA.PreFle(0).data(), PC::Dimensione), 0);
        auto q = std::make_unique<checkdata::TColonna>(*colSlv);
        auto rq = risorse(8, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_THROW(VerificaColonnaCAModello(*q, *rq), vantor::EMovra);
        EXPECT_EQ(std::memcmp(q->Mat_CA.PreFle(0).data(), colSlv->Mat_CA.PreFle(0).data(), PK::Dimensione), 0);
    }
    for (const uint8_t kind : {uint8_t{5}, uint8_t{9}}) {
        auto c = std::make_unique<checkdata::TCampata>(*slv);
        auto r = risorse(kind, TTipoFaseVerifica::FaseVerCampateElev);
        EXPECT_THROW(VerificaCampataCAModello(*c, *r), vantor::EMovra) << int(kind);
        auto q = std::make_unique<checkdata::TColonna>(*colSlv);
        auto rq = risorse(kind, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_THROW(VerificaColonnaCAModello(*q, *rq), vantor::EMovra) << int(kind);
    }
}

// The detailing of dissipative columns (NTC 2018 §7.4.6.2.2, EN 1998-1
// 5.4.3.2.2) binds a new column of a dissipative structure in a seismic
// zone in class A or B (DCM or DCH), under NTC 2008, NTC 2018 or the
// Eurocodes; every other column keeps the least steel of §4.1.6.1.2, and
// under the Eurocodes is designed as DCL. The older codes set no such
// detailing (it was given under them too).
TEST(VerificheFamiglieCA, DettagliSismiciDelleColonneDalModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    checkdata::TColonna c;
    c.Piano = 1;
    struct TCaso {
        vantor::TNormativa Norma;
        uint8_t Zona, Classe, Dissipativo, Intervento;
        bool Esistente;
        char Lettera;
        bool Dettagli;
    };
    using N = vantor::TNormativa;
    const TCaso casi[] = {
        {N::DM2018, 1, 2, 1, 0, false, 'B', true},  {N::DM2018, 1, 1, 1, 0, false, 'A', true},
        {N::DM2008, 1, 2, 1, 0, false, 'B', true},  {N::DM2018, 1, 4, 1, 0, false, 'N', false},
        {N::DM2018, 1, 2, 0, 0, false, 'B', false}, {N::DM2018, 0, 2, 1, 0, false, 'B', false},
        {N::DM2018, 1, 2, 1, 1, false, 'B', false}, {N::DM2018, 1, 2, 1, 0, true, 'B', false},
        {N::Eurocodici, 1, 2, 1, 0, false, 'M', true}, {N::Eurocodici, 1, 1, 1, 0, false, 'H', true},
        {N::Eurocodici, 1, 4, 1, 0, false, 'L', false}, {N::Eurocodici, 0, 2, 1, 0, false, 'L', false},
        // The codes before 2008 have no detailing by ductility class.
        {N::Norm0, 1, 1, 1, 0, false, 'A', false},     {N::Norm0, 1, 2, 1, 0, false, 'B', false},
        {N::Norm1, 1, 1, 1, 0, false, 'A', false},     {N::Norm1, 1, 2, 1, 0, false, 'B', false},
        {N::Norm2, 1, 1, 1, 0, false, 'A', false},     {N::Norm2, 1, 2, 1, 0, false, 'B', false},
        {N::Norm4, 1, 1, 1, 0, false, 'A', false},     {N::Norm4, 1, 2, 1, 0, false, 'B', false},
        {N::DM2008, 1, 1, 1, 0, false, 'A', true},     {N::DM2008, 1, 4, 1, 0, false, 'N', false},
    };
    for (const auto& k : casi) {
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = k.Norma;
            d.Sito.ZonaSismica = k.Zona;
            d.Codici.ClasseDuttilita = k.Classe;
            d.Codici.ComportamentoDissipativo = k.Dissipativo;
            d.Codici.TipoIntervento = static_cast<nubrel::TTipoCalcoloIndicatore>(k.Intervento);
        });
        c.Esistente = k.Esistente;
        const auto d = DettagliSismiciColonnaCA(*m, c);
        const std::string caso = std::to_string(static_cast<int>(k.Norma)) + " zona " + std::to_string(k.Zona) +
                                 " classe " + std::to_string(k.Classe) + " dissipativo " +
                                 std::to_string(k.Dissipativo) + " intervento " + std::to_string(k.Intervento) +
                                 (k.Esistente ? " esistente" : "");
        EXPECT_EQ(d.Classe, k.Lettera) << caso;
        EXPECT_EQ(d.Dettagli, k.Dettagli) << caso;
    }
}

// A span takes the columns' gate of the seismic detailing, a foundation
// beam never (no dissipative member).
TEST(VerificheFamiglieCA, DettagliSismiciDelleTraviDalModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Sito.ZonaSismica = 1;
        d.Codici.ClasseDuttilita = 1;
        d.Codici.ComportamentoDissipativo = 1;
    });
    checkdata::TCampata c;
    c.Piano = 1;
    c.Forma = u'R';
    EXPECT_TRUE(DettagliSismiciCampataCA(*m, c).Dettagli);
    EXPECT_EQ(DettagliSismiciCampataCA(*m, c).Classe, 'A');
    c.Forma = u'F';
    EXPECT_FALSE(DettagliSismiciCampataCA(*m, c).Dettagli);
    c.Forma = u'R';
    c.Esistente = true;
    EXPECT_FALSE(DettagliSismiciCampataCA(*m, c).Dettagli);
    // Without detailing the class comes from capacity design alone.
    checkdata::TDatiGerarchiaElemento g;
    g.ClasseDuttilita = 1;
    EXPECT_EQ(ClasseDuttilitaVerificaCA(DettagliSismiciCampataCA(*m, c), g), 0);
    g.Attiva = true;
    EXPECT_EQ(ClasseDuttilitaVerificaCA(DettagliSismiciCampataCA(*m, c), g), 1);
}

// riferimenti/dettagli_sismici_pilastri.py: the example's 50 x 50 columns
// (CD"B", dissipative, seismic zone) designed with at least 1 % of steel,
// 25 cm²; the column of line 5, storey 1, given 8 Ø16 (16.085 cm², 0.64 %)
// fails with code 170 and its message; the same bars in the same building
// made non-dissipative meet the 0.3 % of §4.1.6.1.2 (7.5 cm²).
TEST(VerificheFamiglieCA, MinimoSismicoDelleColonneProgettateEDate)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto colonne = LeggiRecordFam<checkdata::TColonna>(t.Base1);
    auto area = [](const TArmaturaPilastro& a) {
        auto barra = [](int d) { return std::numbers::pi * d * d / 400.0; };
        return 4 * barra(a.DiamSpigoli) + 2 * a.NumLato1 * barra(a.DiamLato1) + 2 * a.NumLato2 * barra(a.DiamLato2);
    };
    int progettate = 0;
    const checkdata::TColonna* c5 = nullptr;
    for (const auto& c : colonne) {
        if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
            continue;
        const auto a = ArmaturaColonnaCA(c);
        EXPECT_GE(area(a), 25.0 - 1e-6) << "filo " << c.Filo << " piano " << c.Piano;
        EXPECT_EQ(c.Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMinima), 0);
        ++progettate;
        if (c.Filo == 5 && c.Piano == 1)
            c5 = &c;
    }
    EXPECT_EQ(progettate, 27);
    ASSERT_NE(c5, nullptr);

    TArmaturaPilastro date;
    date.DiamSpigoli = date.DiamLato1 = date.DiamLato2 = 16;
    date.NumLato1 = date.NumLato2 = 1;
    EXPECT_NEAR(area(date), 16.085, 1e-3);
    auto data = std::make_unique<checkdata::TColonna>(*c5);
    ImpostaArmaturaColonnaCA(t.E->Modello, *data, date);
    {
        TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_FALSE(VerificaColonnaCAModello(*data, r));
    }
    EXPECT_EQ(data->EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(data->Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMinima), CodiceVerifica::AreaInferioreMinimi);
    TGiornaleVerifiche g;
    VisualizzaErroriColonna(*data, g);
    EXPECT_NE(g.Testo().find(MessaggioVerificaCA(CodiceVerifica::AreaInferioreMinimi)), std::string::npos)
        << g.Testo();

    // Non-dissipative: the same bars meet the least steel.
    const uint8_t dissipativo = t.E->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.ComportamentoDissipativo;
    t.E->Modello.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.ComportamentoDissipativo = 0; });
    auto nonDiss = std::make_unique<checkdata::TColonna>(*c5);
    ImpostaArmaturaColonnaCA(t.E->Modello, *nonDiss, date);
    {
        TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*nonDiss, r);
    }
    t.E->Modello.ModificaDatiGenerali(
        [dissipativo](nubrel::TStrutturaDatiGenerali& d) { d.Codici.ComportamentoDissipativo = dissipativo; });
    EXPECT_EQ(nonDiss->Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMinima), 0);
}

// The ductility class reaches the detailing of the column check whether or
// not capacity design is asked: one ground-storey column of the framed
// example (50 x 50 cm, thinnest bar 14 mm, clear height 270 cm; dissipative,
// seismic zone) checked in class A, B and non-dissipative, under NTC 2018
// and the Eurocodes, capacity design on and off
// (riferimenti/classe_zone_critiche.py). With it off the class
// reached the checker as 0: the critical zones were tied at the ordinary
// 160 mm on two legs, the foot's confinement was not checked and given ties
// at 160 mm passed.
TEST(VerificheFamiglieCA, ZoneCriticheDellaClasseConESenzaGerarchia)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto colGen = LeggiRecordFam<checkdata::TColonna>(t.E->Base);
    const checkdata::TColonna* col = nullptr;
    for (const auto& c : colGen)
        if (c.Filo == 5 && c.Piano == 1)
            col = &c;
    ASSERT_NE(col, nullptr);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    const auto codici = t.E->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    using N = vantor::TNormativa;
    using T = checkdata::TColonnaTaglioSLU;
    struct TCaso {
        N Norma;
        uint8_t Classe;
        bool Gerarchia;
        float Lcr;      // mm, the head and foot blocks
        float Critico;  // mm, their spacing
        float Piede;    // mm, the foot block's (closer where the foot's confinement asks)
        float Limite;   // mm, the code's widest there
        bool Confinato; // the foot's confinement checked
        int CodiceDate; // given ties at 160 mm: detailing code, -1 not tried
    };
    const TCaso casi[] = {
        // Under the Eurocodes' DCH the foot's confinement asks 50 mm since the
        // column's ends read their response-curve moments on the line between
        // stations (80 before, as the head).
        {N::DM2018, 1, false, 500, 80, 80, 84, true, 152},      {N::DM2018, 1, true, 500, 80, 80, 84, true, -1},
        {N::DM2018, 2, false, 500, 110, 110, 112, true, 152},   {N::DM2018, 2, true, 500, 110, 110, 112, true, -1},
        {N::DM2018, 4, false, 500, 160, 160, 168, false, 0},    {N::DM2018, 4, true, 500, 160, 160, 168, false, 0},
        {N::Eurocodici, 1, false, 750, 80, 50, 84, true, 152},  {N::Eurocodici, 1, true, 750, 80, 50, 84, true, -1},
        {N::Eurocodici, 4, false, 500, 160, 160, 168, false, 0},
    };
    for (const auto& k : casi) {
        const std::string caso = std::to_string(static_cast<int>(k.Norma)) + " classe " + std::to_string(k.Classe) +
                                 (k.Gerarchia ? " con gerarchia" : " senza gerarchia");
        SCOPED_TRACE(caso);
        t.E->Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = k.Norma;
            d.Codici.ClasseDuttilita = k.Classe;
        });
        pref.Varie.Gerarchia_Resistenze_Progetta = pref.Varie.Gerarchia_Resistenze_Verifica = k.Gerarchia;
        auto c = std::make_unique<checkdata::TColonna>(*col);
        {
            TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
            EXPECT_TRUE(VerificaColonnaCAModello(*c, r));
        }
        const auto tg = c->Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(tg.data() + T::Staffe);
        ASSERT_EQ(st.NumBlocchi, 3);
        EXPECT_FLOAT_EQ(LunghezzaCriticaStaffeColonnaCA(*c), k.Lcr / 10);
        EXPECT_FLOAT_EQ(st.LunghezzaTratto(1), k.Lcr);
        EXPECT_FLOAT_EQ(st.LunghezzaTratto(2), k.Lcr == 750 ? 1200 : 1700);
        EXPECT_FLOAT_EQ(st.LunghezzaTratto(3), k.Lcr);
        EXPECT_FLOAT_EQ(st.Passo(1), k.Critico);
        EXPECT_FLOAT_EQ(st.Passo(3), k.Piede);
        EXPECT_LE(st.Passo(1), k.Limite);
        EXPECT_LE(st.Passo(3), k.Limite);
        EXPECT_FLOAT_EQ(st.Passo(2), 160);
        EXPECT_EQ(tg.Bool(T::VerDuttilita), k.Confinato);
        if (k.CodiceDate < 0)
            continue;
        TStaffeElementoCA s;
        s.Diametro = 8, s.Bracci = s.BracciY = 2, s.NumZone = 3, s.Passi = {160, 160, 160}, s.Date = true;
        auto d = std::make_unique<checkdata::TColonna>(*c);
        ImpostaStaffeColonnaCA(*d, s);
        {
            TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
            EXPECT_EQ(VerificaColonnaCAModello(*d, r), k.CodiceDate == 0);
        }
        EXPECT_EQ(d->Mat_CA.Taglio(0).B(T::EsitoVerificaTaglio), k.CodiceDate);
        EXPECT_EQ(+d->EsitoVerifica, k.CodiceDate == 0 ? checkdata::EV_OK : checkdata::EV_KO);
    }
    t.E->Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici = codici; });
    pref = prima;
}

// The same for a beam: the first span of storey 1 (30 x 50 cm, clear span
// 450 cm, Ø8 stirrups at 3 cm of clear cover, designed bars of 16 mm under
// NTC 2018 and 14 mm under the Eurocodes, 18 and 16 while its response-curve
// forces between stations were read as the larger station). With capacity design off its
// critical zones were not laid (no critical length, the ends at the middle
// zone's spacing). Hand figures: riferimenti/classe_zone_critiche.py.
TEST(VerificheFamiglieCA, ZoneCriticheDelleTraviConESenzaGerarchia)
{
    auto& t = EsempioFam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto camGen = LeggiRecordFam<checkdata::TCampata>(t.E->Base);
    std::size_t k0 = 0;
    while (k0 < camGen.size() && (camGen[k0].Forma == u'F' || camGen[k0].Piano != 1))
        ++k0;
    ASSERT_LT(k0, camGen.size());
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    const auto codici = t.E->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    using N = vantor::TNormativa;
    using T = checkdata::TCampataTaglioSLU;
    struct TCaso {
        N Norma;
        uint8_t Classe;
        bool Gerarchia;
        int Barre;     // mm, the designed bars
        float Lcr;     // cm, 0 outside a dissipative beam
        float Critico; // mm, the end zones' spacing; 0: the middle zone's
        float Limite;  // mm, the code's widest there
    };
    const TCaso casi[] = {
        {N::DM2018, 1, false, 16, 75, 90, 96},       {N::DM2018, 1, true, 16, 75, 90, 96},
        {N::DM2018, 2, false, 16, 50, 110, 113.5f},  {N::DM2018, 2, true, 16, 50, 110, 113.5f},
        {N::DM2018, 4, false, 16, 0, 0, 0},          {N::Eurocodici, 1, false, 14, 75, 80, 84},
        {N::Eurocodici, 2, false, 14, 50, 110, 112}, {N::Eurocodici, 4, false, 14, 0, 0, 0},
    };
    float medio = 0;
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.Norma)) + " classe " + std::to_string(k.Classe) +
                     (k.Gerarchia ? " con gerarchia" : " senza gerarchia"));
        t.E->Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = k.Norma;
            d.Codici.ClasseDuttilita = k.Classe;
        });
        pref.Varie.Gerarchia_Resistenze_Progetta = pref.Varie.Gerarchia_Resistenze_Verifica = k.Gerarchia;
        auto c = std::make_unique<checkdata::TCampata>(camGen[k0]);
        {
            TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
            EXPECT_TRUE(VerificaCampataCAModello(*c, r));
        }
        const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + T::Staffe);
        const auto a = TArmInSezTrasv::Leggi(c->Mat_CA.PreFle(0).data() + checkdata::TCampataPreFleSLU::SezioniEx);
        EXPECT_EQ(+a.DiamA1, k.Barre);
        ASSERT_EQ(st.NumBlocchi, 3);
        EXPECT_FLOAT_EQ(LunghezzaCriticaStaffeCampataCA(*c), k.Lcr);
        // A quarter of the clear span, longer than either critical length.
        EXPECT_FLOAT_EQ(st.LunghezzaTratto(1), 1125);
        EXPECT_FLOAT_EQ(st.LunghezzaTratto(3), 1125);
        if (medio == 0)
            medio = st.Passo(2);
        EXPECT_FLOAT_EQ(st.Passo(2), medio);
        EXPECT_FLOAT_EQ(st.Passo(1), k.Critico > 0 ? k.Critico : medio);
        EXPECT_FLOAT_EQ(st.Passo(3), st.Passo(1));
        if (k.Limite > 0) {
            EXPECT_LE(st.Passo(1), k.Limite);
            EXPECT_LT(st.Passo(1), medio);
        }
        // The ductility record of the critical zones is written whenever
        // the class's detailing binds the span, from the same tie blocks:
        // their spacing, the code's widest and the tension steel against
        // ρ' + 3.5/fyk (NTC) with the compressed bars at least half the
        // tensioned ones (§7.4.6.2.1). With capacity design off it was
        // never written.
        bool eseguita = false;
        const auto du = LeggiDuttilitaCampataCA(c->Mat_CA.Taglio(0).data() + T::VerDuttilita, eseguita);
        EXPECT_EQ(eseguita, k.Limite > 0);
        if (k.Limite > 0) {
            EXPECT_FLOAT_EQ(du.Passo, k.Critico);
            EXPECT_NEAR(du.PassoMax, k.Limite, 1e-3);
            EXPECT_TRUE(du.Esito);
            EXPECT_LE(du.Rho, du.RhoMax);
            if (k.Norma == N::DM2018) {
                // 6 Ø16 over 4 Ø16 at the end section, d = 45.4 cm.
                EXPECT_NEAR(du.Rho, 0.0088574, 1e-6);
                EXPECT_NEAR(du.RhoMax, 0.0136827, 1e-6);
                const float compressa = du.RhoMax - 3.5f / 450.0f;
                EXPECT_GE(compressa, 0.5f * du.Rho - 1e-6f);
            }
        }
    }
    t.E->Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici = codici; });
    pref = prima;
}
