// The column check chapters and the shear chapters of the concrete beams:
// the shear tables of the framed example after its check run, row by row
// against the check records (read where the checkers write them), and the
// chapters of a main report whose tables go into a separate listing
// (heading, least safety factor of the summary, reference to the table).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "report/engine/URelazioneProcedureComuni.h"
#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/run/UVerifiche.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/existing/URelazione_VerifichePGA.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_VerificheAcciaioLegno.h"
#include "report/members/URelazione_VerificheNodi.h"
#include "report/members/URelazione_VerifichePilastri.h"
#include "report/members/URelazione_VerificheTravi.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/walls/URelazione_VerificheMuraturaArmata.h"
#include "report/walls/URelazione_VerifichePiastre.h"

namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato& EsempioVerificatoCPT()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = esempio_test::EsempioCondiviso("report_taglio_pilastri_travi");
    if (!e->Riuscito)
        return *e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

// A single of a stirrup zone entry at `off`, as the checkers write it: shear
// demand at 12 (X-Y) and 8 (X-Z), resistance at 28 and 24, ratios at 36 and
// 40 (N), strut cot θ at 178, spacing at 0 and stretch length at 20 (mm).
float CampoCPT(const std::array<uint8_t, checkdata::TStaffature::DimBlocco>& z, std::size_t off)
{
    float v;
    std::memcpy(&v, z.data() + off, sizeof v);
    return v;
}

std::string FmtCPT(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// What a shear table prints for a block of a record, from the byte 0 of
// the block cells on: the cells the test derives itself.
struct TRigaAttesaCPT {
    std::string cot, vsdxy, vsdxz, vrdxy, vrdxz, passo, tratto, sxy, sxz, esito;
};

TRigaAttesaCPT RigaDelBloccoCPT(const checkdata::TStaffature& st, int k)
{
    const auto& z = st.Sect[static_cast<std::size_t>(k - 1)];
    const double sxy = CampoCPT(z, 36), sxz = CampoCPT(z, 40);
    auto coeff = [](double s) { return s < 100000.0 ? FmtCPT("%.2f", s) : std::string("-"); };
    auto intero = [](double v) { return FmtCPT("%.0f", std::fabs(v) < 0.5 ? 0.0 : v); };
    TRigaAttesaCPT r;
    r.cot = FmtCPT("%.1f", CampoCPT(z, 178));
    r.vsdxy = intero(CampoCPT(z, 12) / 10.0);
    r.vsdxz = intero(CampoCPT(z, 8) / 10.0);
    r.vrdxy = st.CalcoloX ? intero(CampoCPT(z, 28) / 10.0) : "-";
    r.vrdxz = st.CalcoloZ ? intero(CampoCPT(z, 24) / 10.0) : "-";
    r.passo = intero(CampoCPT(z, 0) / 10.0);
    r.tratto = intero(CampoCPT(z, 20) / 10.0);
    r.sxy = coeff(sxy);
    r.sxz = coeff(sxz);
    r.esito = std::min(sxy, sxz) >= 1.0 ? "V" : "NV";
    return r;
}

// The text of the chapter that starts at `titolo` (after `dopo`, when
// given) up to the next chapter heading " Verifiche ".
std::string CapitoloCPT(const std::string& testo, const std::string& titolo, const std::string& dopo = {})
{
    const auto d = dopo.empty() ? 0 : testo.find(dopo);
    if (d == std::string::npos)
        return {};
    const auto a = testo.find(titolo, d);
    if (a == std::string::npos)
        return {};
    const auto b = testo.find(" Verifiche ", a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

} // namespace

// The shear tables of the columns and of the elevation beams: every block of
// every listed member prints the demand, resistance, spacing, stretch,
// ratios and outcome its record holds.
TEST(CapitoliPilastriTaglioTravi, TabelleDiTaglioRigaPerRigaDaiRecord)
{
    auto& e = EsempioVerificatoCPT();
    ASSERT_TRUE(e.Riuscito);
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {106, 107, 108, 110, 120, 121, 123}, "taglio.rtf");
    const std::string testo = TestoDocumentoRtf(rtf);
    const std::string pilastri = CapitoloCPT(testo, " Verifiche SLV - Taglio.");
    const std::string travi = CapitoloCPT(testo, " Verifiche SLV - Taglio", "Travi di Elevazione");
    ASSERT_FALSE(pilastri.empty()) << testo;
    ASSERT_FALSE(travi.empty()) << testo;
    checkdata::ImpostaNomeFileTmp(e.Base);

    // Columns: cells 5 block, 7 cot θ, 8-11 demands and resistances, 15
    // spacing, 16 stretch, 17-18 ratios, 19 outcome.
    {
        const auto righe = esempio_test::RigheDiCelle(pilastri, 20);
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        int confrontati = 0;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            const auto t = c->Mat_CA.Taglio(0);
            if (!t.Bool(checkdata::TColonnaTaglioSLU::Eseguita))
                continue;
            const auto st = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
            // A column without blocks is one merged line, not a row of cells.
            if (st.NumBlocchi == 0)
                continue;
            std::size_t r = 0;
            while (r < righe.size() && righe[r][0] != std::to_string(i + 1))
                ++r;
            ASSERT_LT(r, righe.size()) << "pilastro " << i + 1;
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k, ++r) {
                SCOPED_TRACE("pilastro " + std::to_string(i + 1) + " blocco " + std::to_string(k));
                ASSERT_LT(r, righe.size());
                const auto& g = righe[r];
                const TRigaAttesaCPT a = RigaDelBloccoCPT(st, k);
                EXPECT_EQ(g[5], std::to_string(k));
                EXPECT_EQ(g[7], a.cot);
                EXPECT_EQ(g[8], a.vsdxy);
                EXPECT_EQ(g[9], a.vsdxz);
                EXPECT_EQ(g[10], a.vrdxy);
                EXPECT_EQ(g[11], a.vrdxz);
                EXPECT_EQ(g[12], std::to_string(st.Dia));
                EXPECT_EQ(g[15], a.passo);
                EXPECT_EQ(g[16], a.tratto);
                EXPECT_EQ(g[17], a.sxy);
                EXPECT_EQ(g[18], a.sxz);
                EXPECT_EQ(g[19], a.esito);
                ++confrontati;
            }
        }
        checkdata::TColonna::FileChiudi();
        EXPECT_GT(confrontati, 10);
    }
    // Beams: cells 6 block, 7 cot θ, 9-12 demands and resistances, 13 φ,
    // 15 spacing, 16 stretch, 17-18 ratios, 19 outcome.
    {
        const auto righe = esempio_test::RigheDiCelle(travi, 20);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        int confrontati = 0;
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->ePremoTbs() || c->Forma == u'F')
                continue;
            const auto t = c->Mat_CA.Taglio(0);
            if (!t.Bool(checkdata::TCampataTaglioSLU::Eseguita))
                continue;
            const auto st = checkdata::TStaffature::Leggi(t.data() + checkdata::TCampataTaglioSLU::Staffe);
            if (st.NumBlocchi == 0)
                continue;
            std::size_t r = 0;
            while (r < righe.size() && righe[r][0] != std::to_string(i + 1))
                ++r;
            ASSERT_LT(r, righe.size()) << "campata " << i + 1 << "\n" << travi;
            const char* blocchi[3] = {"Ini", "Med", "fin"};
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k, ++r) {
                SCOPED_TRACE("campata " + std::to_string(i + 1) + " blocco " + std::to_string(k));
                ASSERT_LT(r, righe.size());
                const auto& g = righe[r];
                const TRigaAttesaCPT a = RigaDelBloccoCPT(st, k);
                EXPECT_EQ(g[6], blocchi[k - 1]);
                EXPECT_EQ(g[7], a.cot);
                EXPECT_EQ(g[9], a.vsdxy);
                EXPECT_EQ(g[10], a.vsdxz);
                EXPECT_EQ(g[11], a.vrdxy);
                EXPECT_EQ(g[12], a.vrdxz);
                EXPECT_EQ(g[13], std::to_string(st.Dia));
                EXPECT_EQ(g[15], a.passo);
                EXPECT_EQ(g[16], a.tratto);
                EXPECT_EQ(g[17], a.sxy);
                EXPECT_EQ(g[18], a.sxz);
                EXPECT_EQ(g[19], a.esito);
                ++confrontati;
            }
        }
        checkdata::TCampata::FileChiudi();
        EXPECT_GT(confrontati, 10);
    }
}

namespace {

// The sixteen column and beam chapters of the reference test below, in the
// order of the main report, written into `rtf` from table 11 on, each
// after a line of its own ("@@ k"): with `tabulati` the listing's form,
// else the main report's. Per chapter: its text and the last table number
// it left (the first is the one before it plus one).
struct TCapitoloRimandoCPT {
    std::string testo;
    int prima = 0, dopo = 0;
};

// The chapters `capitoli` one after the other into `rtf`, each with its
// text and the table counter before and after it.
std::vector<TCapitoloRimandoCPT> ScriviCapitoliCPT(const fs::path& rtf, const std::vector<std::function<void()>>& capitoli);

std::vector<TCapitoloRimandoCPT> CapitoliRimandoCPT(const nubrel::TInputMovra& m, const fs::path& rtf, bool tabulati)
{
    using namespace report;
    return ScriviCapitoliCPT(rtf, {
        [&] { StampaVerificheFlessionePilastri(m, tabulati); },
        [&] { StampaVerificheTaglioPilastri(m, tabulati); },
        [&] { StampaVerificheTaglioCiclicoPilastri(m, tabulati); },
        [&] { StampaDettagliDuttilitaPilastri(m, tabulati); },
        [&] { StampaVerificheDuttilitaPilastri(m, tabulati); },
        [&] { StampaVerificheTorsionePilastri(m, tabulati); },
        [&] { StampaVerificheTaglioTorsioneNodiPilastri(m, tabulati); },
        [&] { StampaVerificheStabilitaPilastri(m, tabulati); },
        [&] { StampaTensioniEsercizioPilastri(m, tabulati); },
        [&] { StampaFessurazionePilastri(m, tabulati); },
        [&] { StampaVerificheSLUCapacitaDeformazionePilastri(m, tabulati); },
        [&] { StampaVerificheTaglioTraviElevazione(m, tabulati); },
        [&] { StampaVerificheTaglioCiclicoTraviElevazione(m, tabulati); },
        [&] { StampaVerificheSLDTaglioTraviElevazione(m, tabulati); },
        [&] { StampaVerificheTaglioTraviFondazione(m, 1, tabulati); },
        [&] { StampaVerificheTaglioTraviFondazione(m, 2, tabulati); }});
}

std::vector<TCapitoloRimandoCPT> ScriviCapitoliCPT(const fs::path& rtf, const std::vector<std::function<void()>>& capitoli)
{
    using namespace report;
    std::vector<TCapitoloRimandoCPT> r(capitoli.size());
    EXPECT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    NumeroTabella = 10;
    for (std::size_t k = 0; k < capitoli.size(); ++k) {
        vantor::StampaCr3("@@ " + std::to_string(k));
        r[k].prima = NumeroTabella;
        capitoli[k]();
        r[k].dopo = NumeroTabella;
    }
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = TestoDocumentoRtf(rtf);
    for (std::size_t k = 0; k < capitoli.size(); ++k) {
        const std::string segno = "@@ " + std::to_string(k) + "\n";
        const auto a = t.find(segno);
        EXPECT_NE(a, std::string::npos) << segno;
        if (a == std::string::npos)
            continue;
        const auto b = t.find("@@ " + std::to_string(k + 1) + "\n", a);
        r[k].testo = t.substr(a + segno.size(), b == std::string::npos ? std::string::npos : b - a - segno.size());
    }
    return r;
}

// The least-factor lines a main-report chapter wrote before its reference.
std::vector<std::string> RigheMinimoCPT(const std::string& testo)
{
    const std::string frase = "Il coefficiente di sicurezza minimo della verifica effettuata presenta valore ";
    std::vector<std::string> righe;
    std::istringstream s(testo);
    for (std::string l; std::getline(s, l);) {
        if (l.rfind(frase, 0) == 0)
            righe.push_back(l.substr(frase.size()));
        else if (l.rfind("Per le combinazioni", 0) == 0)
            righe.push_back(l);
    }
    return righe;
}

} // namespace

// A main report whose tables go into the separate listing: each column
// chapter and each beam shear chapter writes its heading, the least safety
// factor of its check from the verification summary (two decimals, ">10"
// past ten, nothing for a check never made) and "Vedi tabella n.I" with the
// number the listing gives the same table, no table. A chapter whose
// records cannot be used, or hold no element with its check, writes its
// one line and takes no number, in both documents alike: the main report
// never refers to a table the listing does not hold. Cases: no records at
// all (every chapter its line, no number); the framed example's records
// after the column and elevation-beam check run (the foundation beams'
// spans never checked, so their chapters have no usable records).
TEST(CapitoliPilastriTaglioTravi, RimandoAlleTabelleDeiTabulati)
{
    using namespace report;
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    const TStatiLimite riepilogoPrima = StatiLimiteRel;
    auto prepara = [] {
        auto& pref = checkdata::PreferenzeVerifiche();
        pref.Slu.PilasCA.EseguiFlessCompRetta = true;
        pref.Sle.PilasCA.Rara.TensioniEse = false;
        pref.Sle.PilasCA.Freq.TensioniEse = true;
        pref.Sle.PilasCA.Perm.TensioniEse = false;
        pref.Sle.PilasCA.Rara.Fessurazione = true;
        pref.Sle.PilasCA.Freq.Fessurazione = false;
        pref.Sle.PilasCA.Perm.Fessurazione = true;
        StatiLimiteRel = {};
        // Values (riferimenti/capitoli_rimando_tabelle.py gives their texts).
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_FlessComp, 1.2345f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_FlessRett, 0.8765f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_Taglio, 2.5f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_TaglioSis, 14.0f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_Duttilita, 1.005f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLV, VR_StabEl, 3.333f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLEFreq, VR_TensEser, 1.5f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLERara, VR_Fess, 1.25f);
        StatiLimiteRel.AssegnaVerifica(FR_PilastroCA, SR_SLEQuasiPerm, VR_Fess, 0.9949f);
        StatiLimiteRel.AssegnaVerifica(FR_TraveCAelev, SR_SLV, VR_Taglio, 1.1111f);
        StatiLimiteRel.AssegnaVerifica(FR_TraveCAelev, SR_SLV, VR_TaglioSis, 0.5f);
        StatiLimiteRel.AssegnaVerifica(FR_TraveCAelev, SR_SLD, VR_Taglio, 7.777f);
        StatiLimiteRel.AssegnaVerifica(FR_TraveCAfond, SR_SLV, VR_Taglio, 10.0f);
    };
    // Each chapter's factor lines before its reference, in order.
    const std::vector<std::vector<std::string>> attesi = {
        {"di 0.88"},                  // bending: the uniaxial check asked for
        {"di 2.50"},                  // shear
        {">10"},                      // cyclic shear
        {"di 1.00"}, {"di 1.00"},     // ductility details, ductility
        {}, {},                       // torsion, shear-torsion: never made
        {"di 3.33"},                  // stability
        {"Per le combinazioni Frequenti:", "di 1.50"},
        {"Per le combinazioni Caratteristiche:", "di 1.25", "Per le combinazioni Quasi Permanenti:", "di 0.99"},
        {},                           // deformation capacity: the reference alone
        {"di 1.11"}, {"di 0.50"}, {"di 7.78"}, {"di 10.00"}, {}};
    const std::size_t colonne = 11; // the first eleven chapters are the columns'

    // No records anywhere: every chapter its one line and no number.
    {
        SCOPED_TRACE("nessun record");
        nubrel::TInputMovra m;
        nubrel::CreaEdificioEsempio(m);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "rimando_tabelle";
        fs::remove_all(dir);
        fs::create_directories(dir);
        checkdata::ImpostaNomeFileTmp((dir / "Vuoto").string());
        prepara();
        ParagrafiSaltati.clear();
        const auto principale = CapitoliRimandoCPT(m, dir / "principale.rtf", false);
        const std::size_t saltati = ParagrafiSaltati.size();
        ParagrafiSaltati.clear();
        StatiLimiteRel = riepilogoPrima;
        checkdata::PreferenzeVerifiche() = prefPrima;
        EXPECT_EQ(saltati, principale.size());
        for (std::size_t k = 0; k < principale.size(); ++k) {
            SCOPED_TRACE("capitolo " + std::to_string(k));
            EXPECT_EQ(principale[k].dopo, principale[k].prima);
            EXPECT_EQ(principale[k].testo.find("Vedi tabella"), std::string::npos) << principale[k].testo;
            EXPECT_NE(principale[k].testo.find(": eseguire"), std::string::npos) << principale[k].testo;
        }
        fs::remove_all(dir);
    }

    // The example's records: the two documents take the same numbers, the
    // main report refers to each table the listing holds and to no other.
    {
        SCOPED_TRACE("record dell'esempio");
        auto& e = EsempioVerificatoCPT();
        ASSERT_TRUE(e.Riuscito);
        checkdata::ImpostaNomeFileTmp(e.Base);
        ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
        ImpostazioniRelazione = {};
        ImpostazioniDefault(ImpostazioniRelazione);
        prepara();
        const fs::path dir = fs::path(e.Base).parent_path();
        const auto principale = CapitoliRimandoCPT(e.Modello, dir / "rimando_principale.rtf", false);
        const auto tabulati = CapitoliRimandoCPT(e.Modello, dir / "rimando_tabulati.rtf", true);
        ParagrafiSaltati.clear();
        StatiLimiteRel = riepilogoPrima;
        checkdata::PreferenzeVerifiche() = prefPrima;
        ChiudiCalcoliRelazione();
        InputMovraRel = nullptr;
        SefInputRel.reset();
        ASSERT_EQ(principale.size(), tabulati.size());
        int conNumero = 0, colonneSenza = 0, senza = 0;
        for (std::size_t k = 0; k < principale.size(); ++k) {
            SCOPED_TRACE("capitolo " + std::to_string(k));
            const auto& p = principale[k];
            const auto& t = tabulati[k];
            EXPECT_EQ(p.prima, t.prima);
            EXPECT_EQ(p.dopo, t.dopo);
            if (p.dopo == p.prima) {
                // One line in both, no table, no reference.
                ++senza;
                colonneSenza += k < colonne;
                EXPECT_EQ(p.testo.find("Vedi tabella"), std::string::npos) << p.testo;
                EXPECT_EQ(t.testo.find("Tabella "), std::string::npos) << t.testo;
                EXPECT_EQ(p.testo, t.testo);
                continue;
            }
            ++conNumero;
            for (int n = p.prima + 1; n <= p.dopo; ++n) {
                const std::string etichetta = "Tabella " + std::to_string(n) + ".I";
                EXPECT_NE(p.testo.find("Vedi t" + etichetta.substr(1)), std::string::npos) << p.testo;
                EXPECT_NE(t.testo.find("\n" + etichetta + "\n"), std::string::npos) << t.testo;
                EXPECT_EQ(p.testo.find("\n" + etichetta + "\n"), std::string::npos);
            }
            EXPECT_EQ(p.testo.find('|'), std::string::npos) << p.testo;
            // The factor lines before the first reference.
            EXPECT_EQ(RigheMinimoCPT(p.testo.substr(0, p.testo.find("Vedi tabella"))), attesi[k]);
        }
        // The case of the fault: a column chapter with no usable records
        // beside chapters that refer to their tables; the foundation
        // beams' two chapters among those without.
        EXPECT_GE(colonneSenza, 1);
        // A new building: its columns' cyclic shear (an assessment check)
        // never made, the chapter a line in both documents.
        EXPECT_EQ(principale[2].dopo, principale[2].prima);
        EXPECT_GE(conNumero, 4);
        EXPECT_EQ(principale[14].dopo, principale[14].prima);
        EXPECT_EQ(principale[15].dopo, principale[15].prima);
        EXPECT_EQ(senza + conNumero, static_cast<int>(principale.size()));
        std::error_code ec;
        fs::remove(dir / "rimando_principale.rtf", ec);
        fs::remove(dir / "rimando_tabulati.rtf", ec);
    }
}

// The beams' other chapters that read the span records (prefabricated
// mixed beams, service deflection, stresses and cracking of both families,
// SLD bending of both families, coupling beams) on the framed example's
// records after the elevation-beam run, one span given an SLD bending
// check: a chapter whose records hold no span with its check (no
// prefabricated or coupling beam, no foundation beam, no service check
// asked) writes its one line and takes no number, in
// both documents alike, and the main report refers to no table; the others
// take the same number in both, referred to in the one and printed in the
// other.
namespace {

// The report's context and settings as a test found them, given back as it
// leaves, however it leaves: a chapter printed after it takes the settings
// it was given, not those the test set for its own chapters.
struct TContestoRelazioneCPT {
    report::TImpostazioniRelazione Impostazioni = report::ImpostazioniRelazione;
    std::string NomeFileTmpRel = report::NomeFileTmpRel, PathArchTmpRel = report::PathArchTmpRel,
                NomeArchRel = report::NomeArchRel, NomeFileRelazione = report::NomeFileRelazione;
    bool RisultatiPresenti = report::RisultatiPresenti, ImpostazioniModificate = report::ImpostazioniModificate,
         StampaTabulati = report::StampaTabulati;
    fs::path NomeFileTmp = checkdata::NomeFileTmp();
    TContestoRelazioneCPT() = default;
    TContestoRelazioneCPT(const TContestoRelazioneCPT&) = delete;
    TContestoRelazioneCPT& operator=(const TContestoRelazioneCPT&) = delete;
    ~TContestoRelazioneCPT()
    {
        checkdata::TCampata::FileChiudi();
        report::ImpostazioniRelazione = Impostazioni;
        report::NomeFileTmpRel = NomeFileTmpRel;
        report::PathArchTmpRel = PathArchTmpRel;
        report::NomeArchRel = NomeArchRel;
        report::NomeFileRelazione = NomeFileRelazione;
        report::RisultatiPresenti = RisultatiPresenti;
        report::ImpostazioniModificate = ImpostazioniModificate;
        report::StampaTabulati = StampaTabulati;
        checkdata::ImpostaNomeFileTmp(NomeFileTmp);
    }
};

} // namespace

// The chapters of CapitoliTraviSenzaVerificaSenzaNumero, in both documents.
void CapitoliTraviSenzaNumeroCPT()
{
    using namespace report;
    const TContestoRelazioneCPT contesto;
    auto& e = EsempioVerificatoCPT();
    ASSERT_TRUE(e.Riuscito);
    ASSERT_FALSE(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza);
    checkdata::ImpostaNomeFileTmp(e.Base);
    ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    ImpostazioniRelazione = {};
    ImpostazioniDefault(ImpostazioniRelazione);
    const auto& m = e.Modello;
    // One elevation span given an SLD bending check, as its checker would
    // flag it: that chapter has a table.
    checkdata::TCampata::FileApri(false);
    auto campata = std::make_unique<checkdata::TCampata>();
    int64_t i = 0;
    for (const int64_t n = checkdata::TCampata::FileSize(); i < n; ++i) {
        campata->FileRead(i);
        if (campata->Mater == checkdata::MatCA && vantor2::FormaTipologia(campata->Forma) != vantor2::TFormaTipologia::Fondazione)
            break;
    }
    ASSERT_LT(i, checkdata::TCampata::FileSize());
    const auto originale = std::make_unique<checkdata::TCampata>(*campata);
    campata->Mat_CA.PreFle(0).SetBool(checkdata::TCampataPreFleSLU::VerSLDEseguite, true);
    campata->FileWrite(i);
    checkdata::TCampata::FileChiudi();
    auto capitoli = [&](bool t) -> std::vector<std::function<void()>> {
        return {[&m, t] { StampaVerificheFlessioneTraviPrefabbricateMiste(m, t); },
                [&m, t] { StampaVerificheDeformabilitaTraviElevazione(m, t); },
                [&m, t] { StampaTensioniEsercizioTraviElevazione(m, t); },
                [&m, t] { StampaFessurazioneTraviElevazione(m, t); },
                [&m, t] { StampaTensioniEsercizioTraviFondazione(m, t); },
                [&m, t] { StampaFessurazioneTraviFondazione(m, t); },
                [&m, t] { StampaVerificheSLDFlessioneTravi(0, m, t); },
                [&m, t] { StampaVerificheSLDFlessioneTravi(1, m, t); },
                [&m, t] { StampaVerificheTaglioTraviAccoppiamento(m, t); }};
    };
    const fs::path dir = fs::path(e.Base).parent_path();
    const auto principale = ScriviCapitoliCPT(dir / "travi_principale.rtf", capitoli(false));
    const auto tabulati = ScriviCapitoliCPT(dir / "travi_tabulati.rtf", capitoli(true));
    // The paragraph tree offers the SLD chapters of the beams where their
    // records hold the check, the preferences' switch off (a span of an
    // existing building, or of use class III or IV under the 2018 code, is
    // checked at SLD all the same), and not otherwise.
    RipristinaAlberoParagrafi();
    EXPECT_NE(NodiAlberoParagrafi[451], 0);
    EXPECT_EQ(NodiAlberoParagrafi[452], 0);
    checkdata::TCampata::FileApri(false);
    originale->FileWrite(i);
    checkdata::TCampata::FileChiudi();
    RipristinaAlberoParagrafi();
    EXPECT_EQ(NodiAlberoParagrafi[451], 0);
    ParagrafiSaltati.clear();
    ChiudiCalcoliRelazione();
    InputMovraRel = nullptr;
    SefInputRel.reset();
    ASSERT_EQ(principale.size(), tabulati.size());
    int conNumero = 0;
    for (std::size_t k = 0; k < principale.size(); ++k) {
        SCOPED_TRACE("capitolo " + std::to_string(k));
        const auto& p = principale[k];
        const auto& t = tabulati[k];
        EXPECT_EQ(p.prima, t.prima);
        EXPECT_EQ(p.dopo, t.dopo);
        EXPECT_LE(p.dopo, p.prima + 1);
        const std::string etichetta = "abella " + std::to_string(p.dopo) + ".I";
        if (p.dopo == p.prima) {
            EXPECT_EQ(p.testo.find("Vedi tabella"), std::string::npos) << p.testo;
            EXPECT_EQ(t.testo.find("Tabella "), std::string::npos) << t.testo;
            EXPECT_NE(p.testo.find("non eseguite"), std::string::npos) << p.testo;
            continue;
        }
        ++conNumero;
        EXPECT_NE(p.testo.find("Vedi t" + etichetta), std::string::npos) << p.testo;
        EXPECT_NE(t.testo.find("\nT" + etichetta), std::string::npos) << t.testo;
    }
    // The elevation spans' SLD bending alone has a table.
    EXPECT_EQ(conNumero, 1);
    EXPECT_EQ(principale[6].dopo, principale[6].prima + 1);
    std::error_code ec;
    fs::remove(dir / "travi_principale.rtf", ec);
    fs::remove(dir / "travi_tabulati.rtf", ec);
}

TEST(CapitoliPilastriTaglioTravi, CapitoliTraviSenzaVerificaSenzaNumero) { CapitoliTraviSenzaNumeroCPT(); }

// The beams' chapters without checks printed twice in a row, under report
// settings of the caller's own (one storey left out, elements filtered,
// another working name): each run takes its own settings, and the caller
// finds its settings, its working names and its records' name as it left
// them, for the chapter it prints next. Before, they were left at a new
// report's defaults and at the example's names.
TEST(CapitoliPilastriTaglioTravi, CapitoliTraviSenzaNumeroDueVolteDiSeguito)
{
    const TContestoRelazioneCPT contesto;
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::ImpostazioniRelazione.StampaPiano[1] = 0;
    report::ImpostazioniRelazione.FiltraElementi = true;
    const auto proprie = report::ImpostazioniRelazione;
    ASSERT_FALSE(proprie == report::TImpostazioniRelazione{});
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "report_due_capitoli";
    fs::create_directories(dir);
    report::NomeFileTmpRel = (dir / "Proprio.mvq").string();
    checkdata::ImpostaNomeFileTmp(dir / "Proprio.mvq");
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE("volta " + std::to_string(volta + 1));
        CapitoliTraviSenzaNumeroCPT();
        EXPECT_TRUE(report::ImpostazioniRelazione == proprie);
        EXPECT_EQ(report::NomeFileTmpRel, (dir / "Proprio.mvq").string());
        EXPECT_EQ(checkdata::NomeFileTmp(), dir / "Proprio.mvq");
    }
}

// With no check records at all, the chapters of torsion, joints, reinforced
// masonry walls, plates, RC enlargements, timber and steel members each
// write their one line and take no table number, also as the main report
// of a document list: no gap in the numbering, no reference to a table
// the listing does not print.
TEST(CapitoliPilastriTaglioTravi, AltriCapitoliSenzaRecordSenzaNumero)
{
    using namespace report;
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "capitoli_senza_record";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Vuoto").string());
    for (const bool t : {true, false}) {
        SCOPED_TRACE(t ? "tabulati" : "relazione");
        StampaTabulati = t;
        ParagrafiSaltati.clear();
        const auto r = ScriviCapitoliCPT(
            dir / (t ? "tabulati.rtf" : "relazione.rtf"),
            {[&] { StampaVerificheTorsioneTraviElevazione(m, 1); },
             [&] { StampaVerificheTaglioTorsioneTraviElevazione(m, 2); },
             [&] { StampaVerificheTorsioneTraviFondazione(m); },
             [&] { StampaVerificheTaglioTorsioneTraviFondazione(m); },
             [&] { StampaGerarchiaResistenzePilastri(m); },
             [&] { StampaVerificheNodiPilastri(m); },
             [&] { StampaControlloArmaturaNodiPilastri(m); },
             [&] { StampaConfinamentoNodiTraviPilastri(m); },
             [&] { StampaVerificaParetiMuraturaArmata(m, t); },
             [&] { StampaVerificheFlessionePiastre(5, 0, m, t); },
             [&] { StampaFlessioneTraviRingrossiCA(0, 0, m); },
             [&] { StampaVerificheAsteLegno(0, m, t); },
             [&] { StampaVerificheGenerichePilastriAcciaio(0, m, t); }});
        EXPECT_EQ(ParagrafiSaltati.size(), r.size());
        for (std::size_t k = 0; k < r.size(); ++k) {
            SCOPED_TRACE("capitolo " + std::to_string(k));
            EXPECT_EQ(r[k].dopo, r[k].prima);
            EXPECT_EQ(r[k].testo.find("abella "), std::string::npos) << r[k].testo;
            EXPECT_EQ(r[k].testo.find("Dati "), std::string::npos) << r[k].testo;
        }
    }
    StampaTabulati = true;
    ParagrafiSaltati.clear();
    fs::remove_all(dir);
}

// The legend of the beams' bending table says which moment it prints: for
// a non-dissipative model (class 'N' under NTC 2018) the moment at first
// yield of the bars, which its spans are checked against; for the
// example's own class only the resisting moment.
TEST(CapitoliPilastriTaglioTravi, LegendaFlessioneTraviNonDissipative)
{
    auto& e = EsempioVerificatoCPT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    const uint8_t classe = m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita;
    ASSERT_NE(classe, 0);
    ASSERT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    const std::string riga = "per le travi di una struttura a comportamento non dissipativo, momento al primo "
                             "snervamento delle armature";
    const fs::path dir = fs::path(e.Base).parent_path();
    auto scrivi = [&](uint8_t c, const char* nome) {
        m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita = c;
        const fs::path rtf = dir / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        checkdata::ImpostaNomeFileTmp(e.Base);
        report::StampaTabellaFlessioneTraviCA(false, m);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita = classe;
        return TestoDocumentoRtf(rtf);
    };
    const std::string nonDissipativa = scrivi(0, "travi_non_dissipative.rtf");
    const std::string propria = scrivi(classe, "travi_classe_propria.rtf");
    const std::size_t mrd = nonDissipativa.find("resistente di calcolo");
    ASSERT_NE(mrd, std::string::npos) << nonDissipativa.substr(0, 2000);
    EXPECT_NE(nonDissipativa.find(riga, mrd), std::string::npos);
    EXPECT_NE(propria.find("resistente di calcolo"), std::string::npos);
    EXPECT_EQ(propria.find(riga), std::string::npos);
}

// A span whose bars were given bar by bar prints the governing section of
// that check in one line under its three rows of the bending table: where
// it stands and at what, its moment and resistance and its ratio (the
// curtailed end of tests/checks/test_sezioni_barre_campata.cpp, 0.7843 at
// x = 400 cm, M = -883984.4 daN·cm against 693279.1). A span without them
// prints no such line.
TEST(CapitoliPilastriTaglioTravi, TabellaFlessioneTraviSezioneGovernanteBarreDate)
{
    auto& e = EsempioVerificatoCPT();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "report_barre_date";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::TCampata::FileChiudi();
    // The report reads the records of its own working name.
    // The report's settings as a new report takes them (every storey
    // printed), whatever an earlier test left; given back on the way out.
    struct TRipristina {
        std::string base, rel;
        report::TImpostazioniRelazione impostazioni;
        ~TRipristina()
        {
            checkdata::TCampata::FileChiudi();
            report::NomeFileTmpRel = rel;
            report::ImpostazioniRelazione = impostazioni;
            checkdata::ImpostaNomeFileTmp(base);
        }
    } ripristina{e.Base, report::NomeFileTmpRel, report::ImpostazioniRelazione};
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::NomeFileTmpRel = (dir / "Archivio.mvq").string();
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
    auto c = std::make_unique<checkdata::TCampata>();
    c->Piano = 1;
    c->Forma = u'R';
    c->Ni = 1, c->Nf = 2;
    using P = checkdata::TCampataPreFleSLU;
    c->Mat_CA.PreFle(0).SetBool(P::Eseguita, true);
    checkdata::TSezioneBarreCampata g;
    g.x = 400, g.Tipo = 2, g.Coeff = 0.7843f, g.MEd = -883984.4f, g.MRd = 693279.1f;
    g.CombNeg = 0, g.MEdNeg = g.MEd, g.MRdNeg = -g.MRd, g.Combinazione = 0;
    checkdata::TSezioneBarreCampata mezzeria;
    mezzeria.x = 250, mezzeria.Tipo = 4, mezzeria.Coeff = 1.8f;
    c->Mat_CA.SezioniBarre[0].a1 = 51.75f;
    c->Mat_CA.SezioniBarre[0].Sezioni = {mezzeria, g};
    checkdata::TCampata::FileApri(true);
    c->FileWrite(0);
    c->Mat_CA.SezioniBarre[0] = {};
    c->FileWrite(1);
    checkdata::TCampata::FileChiudi();
    const fs::path rtf = dir / "travi_barre_date.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::StampaTabellaFlessioneTraviCA(false, e.Modello);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string riga = "Barre verificate dove cambiano (momenti traslati di a1 = 51.8 cm): sezione governante a "
                             "x = 400.0 cm (fine di una barra interrotta), MEd = -8840 daNm, MRd = 6933 daNm";
    const auto k = t.find(riga);
    ASSERT_NE(k, std::string::npos) << t.substr(0, 3000);
    EXPECT_NE(t.find("0.78", k + riga.size()), std::string::npos);
    EXPECT_EQ(t.find("Barre verificate dove cambiano", k + riga.size()), std::string::npos);
}

// A span whose laid bars (the beam line's, faces of origin "Posate") were
// not checked where they change says so under its rows of the bending
// table, in the result window's words: the pass of its sections is not
// the pass of its bars. A span with the check of its laid bars, or with
// bars the user gave, prints no such line.
TEST(CapitoliPilastriTaglioTravi, TabellaFlessioneTraviCampataNonVerificataBarraPerBarra)
{
    auto& e = EsempioVerificatoCPT();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "report_non_barra_per_barra";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::TCampata::FileChiudi();
    // The report's settings as a new report takes them (every storey
    // printed), whatever an earlier test left; given back on the way out.
    struct TRipristina {
        std::string base, rel;
        report::TImpostazioniRelazione impostazioni;
        ~TRipristina()
        {
            checkdata::TCampata::FileChiudi();
            report::NomeFileTmpRel = rel;
            report::ImpostazioniRelazione = impostazioni;
            checkdata::ImpostaNomeFileTmp(base);
        }
    } ripristina{e.Base, report::NomeFileTmpRel, report::ImpostazioniRelazione};
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::NomeFileTmpRel = (dir / "Archivio.mvq").string();
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
    const std::string nota = checks::NotaNonVerificataBarraPerBarra;
    EXPECT_NE(nota.find(checks::TestoNonVerificataBarraPerBarra), std::string::npos);
    struct TCaso {
        const char* Nome;
        checks::TOrigineFerriFacce Origine;
        bool SezioniBarre, Nota;
    };
    const TCaso casi[] = {{"barre posate senza verifica barra per barra", checks::TOrigineFerriFacce::Posate, false, true},
                          {"barre posate verificate barra per barra", checks::TOrigineFerriFacce::Posate, true, false},
                          {"barre date", checks::TOrigineFerriFacce::Date, false, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Nome);
        auto c = std::make_unique<checkdata::TCampata>();
        c->Piano = 1;
        c->Forma = u'R';
        c->Ni = 1, c->Nf = 2;
        using P = checkdata::TCampataPreFleSLU;
        c->Mat_CA.PreFle(0).SetBool(P::Eseguita, true);
        std::vector<checks::TFerriFacceSezione> facce(9);
        for (auto& f : facce) {
            f.NumInf = f.NumSup = 4, f.DiamInf = f.DiamSup = 16;
            f.Origine = k.Origine;
        }
        const std::size_t scelte[3] = {0, 4, 8};
        checks::ScriviFerriFacceCampata(*c, {9}, facce, scelte);
        if (k.SezioniBarre) {
            checkdata::TSezioneBarreCampata z;
            z.x = 250, z.Tipo = 4, z.Coeff = 1.8f;
            c->Mat_CA.SezioniBarre[0].Sezioni = {z};
        }
        EXPECT_EQ(checks::CampataNonVerificataBarraPerBarra(*c, 0), k.Nota);
        checkdata::TCampata::FileApri(true);
        c->FileWrite(0);
        checkdata::TCampata::FileChiudi();
        const fs::path rtf = dir / "travi_non_barra_per_barra.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::StampaTabellaFlessioneTraviCA(false, e.Modello);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = TestoDocumentoRtf(rtf);
        ASSERT_NE(t.find("1-2"), std::string::npos) << t.substr(0, 2000);
        EXPECT_EQ(t.find(nota) != std::string::npos, k.Nota) << t.substr(0, 3000);
    }
}
