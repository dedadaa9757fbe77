// The rows of the steel and timber member windows against the records of
// the check run of the framed example with steel and timber members on its
// top storey (the member checks' ratios, factors and figures, the element
// marked as the run judged it), their limit-state groups under assessment
// on hand-made records, and the balcony window against a balcony checked by
// the run's balcony checker on the same example.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/run/UVerifiche.h"
#include "esempi_risultati.h"
#include "esempio_calcolato.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato& EsempioMembrature()
{
    static esempio_test::TEsempioCalcolato e;
    static bool fatto = false;
    if (fatto)
        return e;
    fatto = true;
    esempio_test::CalcolaModello(e, "risultati_membrature", esempi_risultati::CreaAcciaioLegno);
    EXPECT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    return e;
}

// The row reached by captions; the last caption may hold a slash ("Sd/Rd",
// "[daN/cm²]"): the longest path of groups that leads to it is tried first.
const TRigaRisultato& RigaMb(const TRisultatiElemento& r, const std::string& percorso)
{
    int i = r.Percorso(percorso);
    for (std::size_t k = percorso.rfind('/'); i < 0 && k != std::string::npos && k > 0;
         k = percorso.rfind('/', k - 1)) {
        const int g = r.Percorso(percorso.substr(0, k));
        if (g >= 0)
            i = r.Cerca(g, percorso.substr(k + 1));
    }
    if (i < 0 && percorso.find('/') != std::string::npos)
        i = r.Cerca(-1, percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

double ValoreMb(const TRisultatiElemento& r, const std::string& percorso)
{
    return std::stod(RigaMb(r, percorso).Valore);
}

bool FallitaMb(const TRisultatiElemento& r)
{
    for (const auto& g : r.Righe)
        if (g.Esito == 1)
            return true;
    return false;
}

template <class R>
std::vector<std::unique_ptr<R>> RecordMb(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    std::vector<std::unique_ptr<R>> v;
    for (int64_t k = 0; k < R::FileSize(); ++k) {
        v.push_back(std::make_unique<R>());
        v.back()->FileRead(k);
    }
    R::FileChiudi();
    return v;
}

} // namespace

// Every steel and timber column and span of the run: the data rows, each
// check's ratio as the member check stored it (passed when at most 1 as
// printed), the timber figures, and the element failed in the window
// exactly when the run failed it.
TEST(RisultatiMembrature, AcciaioELegnoComeIRecord)
{
    auto& e = EsempioMembrature();
    ASSERT_TRUE(e.Riuscito);
    const auto n = NormaRisultatiModello(e.Modello);
    using O = quarnet::TQORVA_OffsetOutput;
    int viste = 0;
    for (const auto& c : RecordMb<checkdata::TColonna>(e.Base)) {
        if (c->Mater == checkdata::MatAcciaio) {
            const auto r = RisultatiColonnaAcciaio(*c, n);
            EXPECT_EQ(r.Titolo, "Pilastro Metallico");
            EXPECT_EQ(RigaMb(r, "Dati/Testa").Valore,
                      "P=" + std::to_string(c->PNt) + " F=" + std::to_string(c->Nt));
            EXPECT_EQ(RigaMb(r, "Dati/Altezza [cm]").Valore, std::to_string(std::lround(c->Luce)));
            const auto& o = c->Mat_ME.Blocchi.Slu.Output;
            ASSERT_TRUE(o.ResistenzaEseguita());
            EXPECT_NEAR(ValoreMb(r, "Resistenza/Sd/Rd"), o.RapportoResistenza(), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Stabilità/Sd/Rd"), o.RapportoStabilita(), 0.0006);
            EXPECT_EQ(RigaMb(r, "Classe sezione").Valore, "1");
            EXPECT_EQ(FallitaMb(r), c->EsitoVerifica == checkdata::EV_KO);
            ++viste;
        } else if (c->Mater == checkdata::MatLegno) {
            const auto r = RisultatiColonnaLegno(*c, n);
            EXPECT_EQ(r.Titolo, "Pilastro Legno");
            const auto& o = c->Mat_LE.Slu.Risultati;
            EXPECT_NEAR(ValoreMb(r, "Presso-Flessione/Sd/Rd"), o.Get<float>(O::RapportoFlessione), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Presso-Flessione/kmod"), o.Get<float>(O::Kmod), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Presso-Flessione/σm,d [N/mm²]"), o.Get<float>(O::SigmaM), 0.006);
            EXPECT_NEAR(ValoreMb(r, "Stabilità/kc,y"), o.Get<float>(O::Kc_y), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Stabilità/Sd/Rd"), o.Get<float>(O::RapportoStabilita), 0.0006);
            EXPECT_EQ(FallitaMb(r), c->EsitoVerifica == checkdata::EV_KO);
            ++viste;
        }
    }
    for (const auto& c : RecordMb<checkdata::TCampata>(e.Base)) {
        if (c->Mater == checkdata::MatAcciaio) {
            const auto r = RisultatiCampataAcciaio(*c, n);
            EXPECT_EQ(r.Titolo, "Trave Metallica");
            EXPECT_EQ(RigaMb(r, "Dati/Estremo iniziale").Valore,
                      "P=" + std::to_string(c->PNi) + " F=" + std::to_string(c->Ni));
            EXPECT_NEAR(ValoreMb(r, "Resistenza/Sd/Rd"), c->Mat_ME.Slu.Output.RapportoResistenza(), 0.0006);
            EXPECT_EQ(FallitaMb(r), c->EsitoVerifica == checkdata::EV_KO);
            ++viste;
        } else if (c->Mater == checkdata::MatLegno) {
            const auto r = RisultatiCampataLegno(*c, n);
            const auto& o = c->Mat_LE.Slu.Risultati;
            EXPECT_NEAR(ValoreMb(r, "Flessione/Sd/Rd"), o.Get<float>(O::RapportoFlessione), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Taglio/Sd/Rd"), o.Get<float>(O::RapportoTaglio), 0.0006);
            EXPECT_NEAR(ValoreMb(r, "Stabilità/kcrit"), o.Get<float>(O::Kcrit), 0.0006);
            EXPECT_EQ(FallitaMb(r), c->EsitoVerifica == checkdata::EV_KO);
            ++viste;
        }
    }
    EXPECT_EQ(viste, 4);
}

// Hand-made records: a steel span of an assessment with its collapse block
// run gets "Slv" (expanded) and "Slc" groups and its PGA rows; only the
// ultimate block puts the results at the top level; a ratio above 1 fails
// with the check's own message; an element never checked shows only its
// data and "Verifiche non effettuate".
TEST(RisultatiMembrature, GruppiDegliStatiLimite)
{
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatAcciaio;
    c->EsitoVerifica = checkdata::EV_KO;
    c->Luce = 500;
    auto& slu = c->Mat_ME.Slu;
    slu.Eseguita = true;
    slu.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    slu.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 1.25f);
    slu.Output.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, 3);
    slu.Output.SetNumVerificheFallite(1);
    TNormaRisultati n;
    n.Esistente = true;
    auto r = RisultatiCampataAcciaio(*c, n);
    EXPECT_GE(r.Percorso("Dati/PGA slv"), 0);
    EXPECT_LT(r.Percorso("Slv"), 0);
    const auto& s = RigaMb(r, "Resistenza/Sd/Rd");
    EXPECT_EQ(s.Valore, "1.250");
    EXPECT_EQ(s.Esito, 1);
    const std::string atteso = quarnet::Pontar_StringaErr(3);
    EXPECT_EQ(s.Messaggio, atteso.empty() ? std::string("Verifica non soddisfatta") : atteso);
    EXPECT_EQ(RigaMb(r, "Resistenza").Esito, 1);

    c->Mat_ME.Slc = c->Mat_ME.Slu;
    c->Mat_ME.Slc.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 0.5f);
    c->Mat_ME.Slc.Output.SetNumVerificheFallite(0);
    r = RisultatiCampataAcciaio(*c, n);
    EXPECT_TRUE(RigaMb(r, "Slv").Espansa);
    EXPECT_EQ(RigaMb(r, "Slv").Esito, 1);
    EXPECT_EQ(RigaMb(r, "Slc/Resistenza/Sd/Rd").Esito, 0);
    EXPECT_FALSE(RigaMb(r, "Slc").Espansa);
    EXPECT_GE(r.Percorso("Dati/PGA slc"), 0);
    EXPECT_LT(r.Percorso("Dati/PGA sld res"), 0);

    c->EsitoVerifica = checkdata::EV_None;
    r = RisultatiCampataAcciaio(*c, n);
    EXPECT_EQ(r.Righe.back().Didascalia, "Verifiche non effettuate");
    EXPECT_EQ(r.Figli(-1).size(), 2u);
}

// The capacity-design checks of a dissipative frame's steel members, as the
// member check stores them: a short IPE 300 beam whose VEd,G + VEd,M is
// 1.2846 of 0.5 Vpl,Rd (quarnet riferimenti/gerarchia_acciaio.py, L 1.5 m),
// and a column whose envelope forces could not be amplified.
TEST(RisultatiMembrature, GerarchiaDelleResistenzeAcciaio)
{
    using O = quarnet::TPontar_OffsetOutput;
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatAcciaio;
    c->EsitoVerifica = checkdata::EV_KO;
    c->Luce = 150;
    auto& o = c->Mat_ME.Slu.Output;
    c->Mat_ME.Slu.Eseguita = true;
    o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 0.6684f);
    o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, quarnet::PontarGerarchiaTrave);
    o.SetNumVerificheFallite(1);
    o.Set<uint8_t>(O::GerarchiaVerificheEseguite, 1);
    o.Set<float>(O::RapportoGerarchiaMomento, 0.6684f);
    o.Set<float>(O::RapportoGerarchiaAssiale, 0.0f);
    o.Set<float>(O::RapportoGerarchiaTaglio, 1.2846f);
    o.Set<float>(O::TaglioGerarchiaMomenti, 219426.0f);
    o.Set<float>(O::TaglioGerarchia, 249426.0f);
    o.Set<int16_t>(O::CombGerarchia, 1);
    o.Set<float>(O::GerarchiaValori, 1.6457f);
    o.Set<float>(O::GerarchiaValori + 8, 1.15f); // an S420 beam under NTC 2018
    auto r = RisultatiCampataAcciaio(*c, TNormaRisultati{});
    EXPECT_EQ(RigaMb(r, "Gerarchia delle resistenze/Ω = Mpl,Rd/MEd").Valore, "1.646");
    EXPECT_EQ(RigaMb(r, "Gerarchia delle resistenze/γov").Valore, "1.15");
    EXPECT_EQ(RigaMb(r, "Gerarchia delle resistenze/MEd/Mpl,Rd").Valore, "0.668");
    EXPECT_EQ(RigaMb(r, "Gerarchia delle resistenze/MEd/Mpl,Rd").Esito, 0);
    const auto& v = RigaMb(r, "Gerarchia delle resistenze/(VEd,G+VEd,M)/(0,5 Vpl,Rd)");
    EXPECT_EQ(v.Valore, "1.285");
    EXPECT_EQ(v.Esito, 1);
    EXPECT_EQ(v.Messaggio, quarnet::Pontar_StringaErr(quarnet::PontarGerarchiaTrave));
    EXPECT_EQ(ValoreMb(r, "Gerarchia delle resistenze/VEd,M [daN]"), 21943);
    EXPECT_EQ(RigaMb(r, "Gerarchia delle resistenze").Esito, 1);
    // A record written before these checks shows no such group.
    o.Set<uint8_t>(O::GerarchiaVerificheEseguite, 0);
    EXPECT_LT(RisultatiCampataAcciaio(*c, TNormaRisultati{}).Percorso("Gerarchia delle resistenze"), 0);

    auto k = std::make_unique<checkdata::TColonna>();
    k->Mater = checkdata::MatAcciaio;
    k->EsitoVerifica = checkdata::EV_KO;
    k->Luce = 400;
    auto& q = k->Mat_ME.Blocchi.Slu;
    q.Eseguita = true;
    q.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    q.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 0.2f);
    q.Output.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, quarnet::PontarGerarchiaNonApplicata);
    q.Output.SetBoolean(O::GerarchiaNonApplicata, true);
    q.Output.SetNumVerificheFallite(1);
    const auto rc = RisultatiColonnaAcciaio(*k, TNormaRisultati{});
    const auto& e = RigaMb(rc, "Gerarchia delle resistenze/Esito");
    EXPECT_EQ(e.Valore, "Non applicata");
    EXPECT_EQ(e.Esito, 1);
    EXPECT_NE(e.Messaggio.find("Gerarchia delle resistenze non applicata"), std::string::npos);
}

// A steel column of an assessment shows its capacity PGA as a steel span
// does: the SLV row with the value the step stored and its kind, the SLC row
// once its collapse block ran.
TEST(RisultatiMembrature, ColonnaInAcciaioConLaSuaPGA)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatAcciaio;
    c->EsitoVerifica = checkdata::EV_KO;
    c->Luce = 300;
    auto& slu = c->Mat_ME.Blocchi.Slu;
    slu.Eseguita = true;
    slu.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    slu.Output.Set<float>(quarnet::TPontar_Output::OffRapportoStabilita, 1.05f);
    slu.Output.SetNumVerificheFallite(1);
    for (auto* l : {&c->PGALamda_Slv, &c->PGALamda_Slc, &c->PGALamda_SldRig, &c->PGALamda_Slo, &c->PGALamda_SldRes})
        l->Azzera();
    c->PGALamda_Slv.VetPga[0] = 0.2614;
    TNormaRisultati n;
    n.Esistente = true;
    auto r = RisultatiColonnaAcciaio(*c, n);
    EXPECT_EQ(RigaMb(r, "Dati/PGA slv").Valore, "0.261g (PreFle)");
    EXPECT_LT(r.Percorso("Dati/PGA slc"), 0);
    c->Mat_ME.Blocchi.Slc = slu;
    r = RisultatiColonnaAcciaio(*c, n);
    EXPECT_EQ(RigaMb(r, "Dati/PGA slc").Valore, "Non trovato");
    // Outside an assessment no PGA rows.
    r = RisultatiColonnaAcciaio(*c, TNormaRisultati{});
    EXPECT_LT(r.Percorso("Dati/PGA slv"), 0);
}

// A 150 cm balcony of the example checked by the run's checker: per
// section the bar areas from the counts (n·π·Ø²/400), the moments in daN·m,
// the bending factor and the shear ratio of its entry, and the balcony
// marked as the checker judged it.
TEST(RisultatiMembrature, BalconeComeLaSuaVoce)
{
    auto& e = EsempioMembrature();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_balcone";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(e.Base).parent_path()))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    TRisorseVerifica ris(e.Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerBalconi);
    const bool ok = esempi_risultati::ScriviBalcone(ris, base);
    const auto b = LeggiBalconeRisultati(base, 0);
    ASSERT_TRUE(b.Voce);
    const auto n = NormaRisultatiModello(e.Modello);
    const auto r = RisultatiBalcone(b, n);
    EXPECT_EQ(r.Titolo, "Balcone");
    EXPECT_EQ(RigaMb(r, "Dati/Balcone Trave").Valore, "1");
    EXPECT_EQ(FallitaMb(r), !ok);
    using O = checkdata::TOffVoceVerSolaio;
    const auto v = checkdata::LeggiVoceVerSolaio(*b.Voce);
    const double area = std::numbers::pi * v.f1 * v.f1 / 400.0;
    const char* sezioni[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
    const std::string sl = DidascaliaStatoLimite(n);
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(sezioni[z]);
        const uint8_t* s = b.Voce->data() + O::Slu + O::DimSlu * static_cast<std::size_t>(z);
        float f[8];
        std::memcpy(f, s + O::SluVsd, sizeof f);   // Vsd NEd MEd NRd MRd Cs
        float v1;
        std::memcpy(&v1, s + O::SluV1, 4);
        const std::string pf = sl + "/Presso-Tenso-Flessione/" + sezioni[z] + "/";
        EXPECT_NEAR(ValoreMb(r, pf + "Afl sup [cm²]"), s[1] * area, 0.006);
        EXPECT_NEAR(ValoreMb(r, pf + "Afl inf [cm²]"), s[0] * area, 0.006);
        EXPECT_NEAR(ValoreMb(r, pf + "MsdXZ [daNm]"), f[2] / 100.0, 0.006);
        if (f[5] < 10000) {
            EXPECT_NEAR(ValoreMb(r, pf + "MRdXZ [daNm]"), f[4] / 100.0, 0.006);
            EXPECT_NEAR(ValoreMb(r, pf + "S"), f[5], 0.006);
        } else {
            // The tip, without demand: no resistance worked out, none shown.
            EXPECT_EQ(f[4], 0.0f);
            EXPECT_EQ(RigaMb(r, pf + "MRdXZ [daNm]").Valore, "-");
            EXPECT_EQ(RigaMb(r, pf + "NRd [daN]").Valore, "-");
        }
        const std::string tg = sl + "/Taglio/" + sezioni[z] + "/";
        EXPECT_NEAR(ValoreMb(r, tg + "Vsdxz [daN]"), std::fabs(f[0]), 0.006);
        EXPECT_NEAR(ValoreMb(r, tg + "Vrdxz [daN]"), v1, 0.006);
        const double S = std::fabs(f[0]) > 0 ? v1 / std::fabs(f[0]) : 10000.0;
        if (S <= 100) {
            EXPECT_NEAR(ValoreMb(r, tg + "S"), S, 0.006);
        } else {
            EXPECT_EQ(RigaMb(r, tg + "S").Valore, "-");
        }
    }

    // The service stresses and crack widths of the entry, each combination
    // that holds them with the record's figures and the limits the check
    // recorded; the deflection rows with the limit ratio.
    const char* comb[3] = {"Rara", "Frequente", "Quasi permanente"};
    int conEsercizio = 0;
    for (int c = 0; c < 3; ++c) {
        const auto& w = v.dati_Sle[static_cast<std::size_t>(c)][1];
        const std::string g = std::string("Sle/Sle tensioni e fessure/") + comb[c] + "/Mezzeria/";
        if (w.SigmaS > 0) {
            ++conEsercizio;
            EXPECT_NEAR(ValoreMb(r, g + "σf [daN/cm²]"), w.SigmaS, 0.006);
            // A limit of 0: stresses the preferences did not ask checked.
            for (const auto& [cap, lim] : {std::pair{"σ Slim [daN/cm²]", b.Record->TensLimTon[static_cast<std::size_t>(c)]},
                                           std::pair{"σ Clim [daN/cm²]", b.Record->TensLimCls[static_cast<std::size_t>(c)]}}) {
                if (lim > 0) {
                    EXPECT_NEAR(ValoreMb(r, g + cap), lim, 0.006);
                } else {
                    EXPECT_EQ(RigaMb(r, g + cap).Valore, "-");
                }
            }
            EXPECT_NEAR(ValoreMb(r, g + "Msdxz [daNm]"), w.M / 100.0, 0.006);
        }
    }
    EXPECT_GT(conEsercizio, 0);
    // Floor kind 9 gives the upper bars as diameter and spacing; the
    // allowable-stress method its own captions where the check used it (the
    // D.M. 14/02/1992 code), the limit-state rows under the Eurocodes whatever
    // the method asked; the cover only under the Eurocodes.
    {
        TBalconeRisultati b9 = b;
        b9.Record = std::make_shared<checkdata::TBalcone>(*b.Record);
        b9.Record->TipoSolaio = 9;
        const auto testa = checkdata::TDatiVerBalcone::Leggi(*b.Voce);
        const auto r9 = RisultatiBalcone(b9, n);
        EXPECT_EQ(RigaMb(r9, "Armatura/Diritti superiori").Valore,
                  "Ø" + std::to_string(v.f1) + "/" + FormatoNumeroRisultato("%5.1f", testa.PassoMolloniBal_CA));
        EXPECT_LT(r.Percorso("Dati/Cop [cm]"), 0);
        TNormaRisultati ta = n;
        ta.Metodo = 1;
        ta.Normativa = vantor::TNormativa::Eurocodici;
        const auto re = RisultatiBalcone(b, ta);
        EXPECT_GE(re.Percorso("Dati/Cop [cm]"), 0);
        EXPECT_LT(re.Percorso("Ta"), 0);
        EXPECT_GE(re.Percorso("Slu/Presso-Tenso-Flessione/Mezzeria/S"), 0);
        EXPECT_LT(re.Percorso("Slu/Presso-Tenso-Flessione/Mezzeria/*"), 0);
        EXPECT_GE(re.Percorso("Sle"), 0);
        ta.Normativa = vantor::TNormativa::Norm1;
        const auto rt = RisultatiBalcone(b, ta);
        EXPECT_LT(rt.Percorso("Dati/Cop [cm]"), 0);
        EXPECT_GE(rt.Percorso("Ta/Presso-Tenso-Flessione/Mezzeria/*"), 0);
        EXPECT_LT(rt.Percorso("Ta/Presso-Tenso-Flessione/Mezzeria/S"), 0);
        EXPECT_LT(rt.Percorso("Sle"), 0);
    }

    // Its results block gone: an Italian message, not a window of zeros.
    const fs::path dir2 = fs::path(MOVRA_TEST_TMP) / "risultati_balcone_senza_blocco";
    fs::remove_all(dir2);
    fs::create_directories(dir2);
    fs::copy_file(base + ".Balconi", dir2 / "Archivio.Balconi");
    std::string msg;
    try {
        LeggiBalconeRisultati((dir2 / "Archivio").string(), 0);
    } catch (const vantor::EMovra& ex) {
        msg = ex.what();
    }
    EXPECT_NE(msg.find("danneggiato"), std::string::npos) << msg;
}

// An isolator's record as its check fills it: the elastomeric bearing with
// the detailed checks asked shows its shape factors, steel plates, shear
// strains (one warning row per failed strain code, in code order) and
// buckling; a slider no displacement groups; a friction pendulum no
// elastomeric groups whatever the preference; the ultimate group is "Slc"
// under the 2008 and 2018 codes and the Eurocodes, "Slu" otherwise.
TEST(RisultatiMembrature, IsolatoreDalRecord)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatAcciaio;
    c->Mat_ME.Isolatore = true;
    c->EsitoVerifica = checkdata::EV_KO;
    auto& in = c->Mat_ME.InIso;
    auto& o = c->Mat_ME.OutIso;
    in.h = 20.4f, in.S1 = 12.5f, in.NdmaxSLU = 85000, in.SoMaxSLU = 25, in.fyk = 2750, in.gamStar = 2.5f;
    in.NdmaxSLE = 60000, in.CarVMaxSLE = 120000, in.SoMaxSLE = 30;
    o.CarVMaxSLU = 150000, o.CoeffSicCarVSLU = 1.76f, o.SoDmaxAmplSLU = 18.1234f, o.CoeffSicSoSLU = 1.38f;
    o.sigS = 1800, o.CoeffSicSigM = 1.53f, o.gamT = 4.2f, o.gamS = 1.9f, o.CodeDefT2 = 7, o.CodeDefT4 = 9;
    o.CarVcrit = 400000, o.CoeffSicInst = 4.7f;
    TNormaRisultati n;
    auto r = RisultatiIsolatore(*c, n, false, 1, true);
    EXPECT_EQ(r.Titolo, "Isolatore sismico");
    EXPECT_EQ(RigaMb(r, "Dati/Tipologia").Valore, "Iso. circolare");
    EXPECT_EQ(RigaMb(r, "Dati/Altezza [cm]").Valore, "20");
    EXPECT_DOUBLE_EQ(ValoreMb(r, "Fattori di forma/S1"), 12.5);
    EXPECT_DOUBLE_EQ(ValoreMb(r, "Slc/Carico verticale/Nd lim [daN]"), 150000);
    EXPECT_DOUBLE_EQ(ValoreMb(r, "Slc/Spostamento massimo/So max [cm]"), 18.1234);
    EXPECT_DOUBLE_EQ(ValoreMb(r, "Slc/Tensione inserti acciaio/σ s max [daN/cm²]"), 1800);
    const int g = r.Percorso("Slc/Deformazione di taglio massima");
    ASSERT_GE(g, 0);
    EXPECT_EQ(r.Righe[std::size_t(g)].Esito, 1);
    std::vector<std::string> attenzioni;
    for (int f : r.Figli(g))
        if (r.Righe[std::size_t(f)].Didascalia == "ATTENZIONE")
            attenzioni.push_back(r.Righe[std::size_t(f)].Valore);
    ASSERT_EQ(attenzioni.size(), 2u);
    // The isolator's own messages, not those of a concrete member's codes.
    EXPECT_EQ(attenzioni[0], TestoEsitoVerificaIsolatore(7));
    EXPECT_EQ(attenzioni[1], TestoEsitoVerificaIsolatore(9));
    EXPECT_FALSE(attenzioni[0].empty());
    EXPECT_EQ(RigaMb(r, "Slc").Esito, 1);
    EXPECT_EQ(RigaMb(r, "Slc/Instabilità").Esito, 0);
    EXPECT_DOUBLE_EQ(ValoreMb(r, "Sle/Carico verticale/Nd lim [daN]"), 120000);

    r = RisultatiIsolatore(*c, n, false, 2, true);
    EXPECT_LT(r.Percorso("Slc/Spostamento massimo"), 0);
    EXPECT_LT(r.Percorso("Sle/Spostamento massimo"), 0);
    r = RisultatiIsolatore(*c, n, true, 0, true);
    EXPECT_EQ(RigaMb(r, "Dati/Tipologia").Valore, "Isolatore F.P.");
    EXPECT_LT(r.Percorso("Fattori di forma"), 0);
    EXPECT_LT(r.Percorso("Slc/Instabilità"), 0);
    n.Normativa = vantor::TNormativa::Norm4;
    r = RisultatiIsolatore(*c, n, false, 0, false);
    EXPECT_GE(r.Percorso("Slu/Carico verticale"), 0);
    EXPECT_LT(r.Percorso("Slu/Tensione inserti acciaio"), 0);
}

namespace {

std::string ByteFileMb(const checkdata::TFileRisultati& f, const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    std::ifstream in(checkdata::NomeFileLavoro(f.Suffisso()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a window shows of its rows: captions, values and marks.
std::string TestoMb(const TRisultatiElemento& r)
{
    std::string s;
    for (const auto& g : r.Righe)
        s += g.Didascalia + "=" + g.Valore + "#" + std::to_string(g.Esito) + "\n";
    return s;
}

// The example's folder copied, so that saving leaves the other tests' records alone.
std::string CopiaCartellaMb(const std::string& base, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(base).parent_path()))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

} // namespace

// "Verifica" in a steel or timber member's window, on the record shown as
// never checked: the figures are those of the run's member checker on the
// same record (and the run's own, the record being the run's), the result
// files are untouched until the user confirms, and the confirmed record is
// the one read back.
TEST(RisultatiMembrature, RiverificaDiAcciaioELegno)
{
    auto& e = EsempioMembrature();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaCartellaMb(e.Base, "risultati_membrature_riverifica");
    const auto n = NormaRisultatiModello(e.Modello);
    const auto reg = TRegistroVerificatori::Predefinito();
    using O = quarnet::TQORVA_OffsetOutput;
    int viste = 0;
    const auto colonne = RecordMb<checkdata::TColonna>(base);
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const auto& c = *colonne[k];
        if (c.Mater != checkdata::MatAcciaio && c.Mater != checkdata::MatLegno)
            continue;
        SCOPED_TRACE("pilastro " + std::to_string(k + 1));
        const bool acciaio = c.Mater == checkdata::MatAcciaio;
        auto righe = [&](const checkdata::TColonna& x) {
            return TestoMb(acciaio ? RisultatiColonnaAcciaio(x, n) : RisultatiColonnaLegno(x, n));
        };
        auto mostrato = c;
        mostrato.EsitoVerifica = checkdata::EV_None;
        const std::string prima = ByteFileMb(checkdata::FileColonne(), base);
        const auto r = RiverificaColonna(e.Modello, mostrato, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito == TEsitoElemento::Fallito, c.EsitoVerifica == checkdata::EV_KO) << r.Messaggio;
        auto atteso = mostrato;
        {
            checkdata::ImpostaNomeFileTmp(base);
            TRisorseVerifica ris(e.Modello, FileCalcoloRisultati(base), 0, TTipoFaseVerifica::FaseVerColonne);
            VerificaColonna(atteso, ris, reg);
        }
        EXPECT_EQ(r.Record->EsitoVerifica, atteso.EsitoVerifica);
        if (acciaio) {
            EXPECT_EQ(r.Record->Mat_ME.Blocchi.Slu.Output.RapportoResistenza(),
                      atteso.Mat_ME.Blocchi.Slu.Output.RapportoResistenza());
        } else {
            EXPECT_EQ(r.Record->Mat_LE.Slu.Risultati.Get<float>(O::RapportoFlessione),
                      atteso.Mat_LE.Slu.Risultati.Get<float>(O::RapportoFlessione));
        }
        EXPECT_EQ(righe(*r.Record), righe(atteso));
        EXPECT_EQ(righe(*r.Record), righe(c));
        EXPECT_NE(righe(*r.Record), righe(mostrato));
        EXPECT_EQ(ByteFileMb(checkdata::FileColonne(), base), prima);
        // Confirmed: what is saved is what is read back.
        SalvaColonnaRisultati(base, static_cast<int64_t>(k), mostrato);
        EXPECT_EQ(righe(*LeggiColonnaRisultati(base, static_cast<int64_t>(k))), righe(mostrato));
        SalvaColonnaRisultati(base, static_cast<int64_t>(k), *r.Record);
        EXPECT_EQ(righe(*LeggiColonnaRisultati(base, static_cast<int64_t>(k))), righe(c));
        ++viste;
    }
    const auto campate = RecordMb<checkdata::TCampata>(base);
    for (std::size_t k = 0; k < campate.size(); ++k) {
        const auto& c = *campate[k];
        if (c.Mater != checkdata::MatAcciaio && c.Mater != checkdata::MatLegno)
            continue;
        SCOPED_TRACE("campata " + std::to_string(k + 1));
        const bool acciaio = c.Mater == checkdata::MatAcciaio;
        auto righe = [&](const checkdata::TCampata& x) {
            return TestoMb(acciaio ? RisultatiCampataAcciaio(x, n) : RisultatiCampataLegno(x, n));
        };
        auto mostrato = c;
        mostrato.EsitoVerifica = checkdata::EV_None;
        const std::string prima = ByteFileMb(checkdata::FileCampate(), base);
        const auto r = RiverificaCampata(e.Modello, mostrato, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito == TEsitoElemento::Fallito, c.EsitoVerifica == checkdata::EV_KO) << r.Messaggio;
        auto atteso = mostrato;
        {
            checkdata::ImpostaNomeFileTmp(base);
            TRisorseVerifica ris(e.Modello, FileCalcoloRisultati(base), 0, TTipoFaseVerifica::FaseVerCampateElev);
            VerificaCampata(atteso, ris, reg);
        }
        EXPECT_EQ(r.Record->EsitoVerifica, atteso.EsitoVerifica);
        if (acciaio) {
            EXPECT_EQ(r.Record->Mat_ME.Slu.Output.RapportoResistenza(), atteso.Mat_ME.Slu.Output.RapportoResistenza());
        } else {
            EXPECT_EQ(r.Record->Mat_LE.Slu.Risultati.Get<float>(O::RapportoFlessione),
                      atteso.Mat_LE.Slu.Risultati.Get<float>(O::RapportoFlessione));
        }
        EXPECT_EQ(righe(*r.Record), righe(atteso));
        EXPECT_EQ(righe(*r.Record), righe(c));
        EXPECT_EQ(ByteFileMb(checkdata::FileCampate(), base), prima);
        SalvaCampataRisultati(base, static_cast<int64_t>(k), mostrato);
        EXPECT_EQ(righe(*LeggiCampataRisultati(base, static_cast<int64_t>(k))), righe(mostrato));
        SalvaCampataRisultati(base, static_cast<int64_t>(k), *r.Record);
        EXPECT_EQ(righe(*LeggiCampataRisultati(base, static_cast<int64_t>(k))), righe(c));
        ++viste;
    }
    EXPECT_EQ(viste, 4);
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// "Verifica" of the same steel and timber members made weak (the timber
// sections a tenth of their size; the steel, whose profiles the check
// takes from the catalogue by name, of a tenth of the strength, fy 27.5
// and fu 43 MPa): each comes back failed, its record says so and its
// window marks the failure; the stored outcomes they had (passed) came
// back as they were (above). Sections and steel are put back at the end.
TEST(RisultatiMembrature, RiverificaDiAcciaioELegnoCheNonSupera)
{
    auto& e = EsempioMembrature();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaCartellaMb(e.Base, "risultati_membrature_riverifica_ko");
    const auto n = NormaRisultatiModello(e.Modello);
    using M = vantor2::TTipoMateriale;
    std::map<int, vantor2::TSezione> originali;
    struct TRipristino {
        esempio_test::TEsempioCalcolato& e;
        std::map<int, vantor2::TSezione>& o;
        const vantor2::TMaterGenerico acciaio;
        ~TRipristino()
        {
            for (const auto& [t, s] : o)
                e.Modello.ModificaTipologia(t, s);
            e.Modello.ModificaMateriali(
                [this](vantor2::TEditorMaterialiDialog& d) { d.Generico(M::AcciaioCarpenteria, 1) = acciaio; });
        }
    } ripristino{e, originali, e.Modello.EditorMateriali.Generico(M::AcciaioCarpenteria, 1)};
    e.Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& d) {
        auto& a = d.Generico(M::AcciaioCarpenteria, 1);
        a.fk /= 10;
        a.fk2 /= 10;
    });
    auto riduci = [&](int t) {
        if (originali.count(t) || t < 1 || t > e.Modello.EditorTipologie.numTipologie())
            return;
        const auto s = e.Modello.EditorTipologie.Tipologia(t);
        originali.emplace(t, s);
        auto r = s;
        for (int k = 1; k <= 4; ++k)
            r.D[k] = s.D[k] / 10;
        e.Modello.ModificaTipologia(t, r);
    };
    const auto colonne = RecordMb<checkdata::TColonna>(base);
    const auto campate = RecordMb<checkdata::TCampata>(base);
    int superatiPrima = 0;
    for (const auto& c : colonne)
        if (c->Mater == checkdata::MatAcciaio || c->Mater == checkdata::MatLegno) {
            superatiPrima += c->EsitoVerifica == checkdata::EV_OK ? 1 : 0;
            if (c->Mater == checkdata::MatLegno)
                riduci(c->Tipologia);
        }
    for (const auto& c : campate)
        if (c->Mater == checkdata::MatAcciaio || c->Mater == checkdata::MatLegno) {
            superatiPrima += c->EsitoVerifica == checkdata::EV_OK ? 1 : 0;
            if (c->Mater == checkdata::MatLegno)
                riduci(c->Tipologia);
        }
    EXPECT_EQ(superatiPrima, 4);
    int viste = 0;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const auto& c = *colonne[k];
        if (c.Mater != checkdata::MatAcciaio && c.Mater != checkdata::MatLegno)
            continue;
        SCOPED_TRACE("pilastro " + std::to_string(k + 1));
        const auto r = RiverificaColonna(e.Modello, c, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
        EXPECT_EQ(r.Record->EsitoVerifica, checkdata::EV_KO);
        EXPECT_TRUE(FallitaMb(c.Mater == checkdata::MatAcciaio ? RisultatiColonnaAcciaio(*r.Record, n)
                                                                : RisultatiColonnaLegno(*r.Record, n)));
        ++viste;
    }
    for (std::size_t k = 0; k < campate.size(); ++k) {
        const auto& c = *campate[k];
        if (c.Mater != checkdata::MatAcciaio && c.Mater != checkdata::MatLegno)
            continue;
        SCOPED_TRACE("campata " + std::to_string(k + 1));
        const auto r = RiverificaCampata(e.Modello, c, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
        EXPECT_EQ(r.Record->EsitoVerifica, checkdata::EV_KO);
        EXPECT_TRUE(FallitaMb(c.Mater == checkdata::MatAcciaio ? RisultatiCampataAcciaio(*r.Record, n)
                                                                : RisultatiCampataLegno(*r.Record, n)));
        ++viste;
    }
    EXPECT_EQ(viste, 4);
    checkdata::ImpostaNomeFileTmp(e.Base);
}
