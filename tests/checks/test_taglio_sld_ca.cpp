// Damage-limit-state shear of RC spans and columns in their stirrup blocks
// (NTC 2018 §7.3.6.1): the SLD envelope against the design resistance of
// the blocks' stirrups with the variable strut, written beside the ultimate
// values of the same blocks. Reference figures: riferimenti/taglio_sld_ca.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UVerificheSLU2.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataTaglioSLU;
using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;
using checkdata::TColonnaTaglioSLU;

namespace {

constexpr double Fcd = 0.85 * 250 / 1.5, Fywd = 4500 / 1.15; // daN/cm²

// 30 x 50 cm, 3 + 3 D16, two legs D8 at 100, 200, 100 mm, clear length
// 600 cm, ultimate shear 6 000 daN; SLD shear 4 000 (1 - x/300) daN.
TDatiCampataCA Trave()
{
    TDatiCampataCA in;
    in.Materiali.fcd = Fcd;
    in.Materiali.fyd = Fywd;
    in.Luce = 600;
    in.Inferiori = {3, 16};
    in.Superiori = {3, 16};
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 200, 100};
    in.Torsione = false;
    for (int i = 0; i < 9; ++i) {
        const float x = 75.0f * i, v = 4000.0f * (1.0f - x / 300.0f);
        in.Ascisse.push_back(x);
        in.Carichi.push_back({{0, 1e5f, 0, 0, 6000, 0, 0, 0}, {0, -1e5f, 0, 0, -6000, 0, 0, 0}});
        in.CarichiSld.push_back({{0, 5e4f, 0, 0, v, 0, 0, 0}, {0, -5e4f, 0, 0, -v, 0, 0, 0}});
    }
    return in;
}

// 30 x 50 cm, 4 D20 and 2 D16, ties D8 two legs each way at 100 mm; ULS
// N 40 000, V1 6 000, V2 2 000 daN; SLD N 30 000, V1 9 000, V2 1 000 daN.
TDatiColonnaCA Colonna()
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = Fcd;
    in.Materiali.fyd = Fywd;
    in.Luce = 250;
    in.Ascisse = {0, 62.5f, 125, 187.5f, 250};
    for (int k = 0; k < 5; ++k) {
        in.Carichi.push_back({{40000, 2e5f, 1e5f, 2000, 6000, 0, 0, 0}});
        in.CarichiSld.push_back({{30000, 1e5f, 5e4f, 1000, 9000, 0, 0, 0}});
    }
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    return in;
}

float BloccoTrave(const TCampataTaglioSLU& t, int z, std::size_t off)
{
    return t.Get<float>(TCampataTaglioSLU::Staffe + 4 + 212 * std::size_t(z) + off);
}
float BloccoColonna(const TColonnaTaglioSLU& t, int b, std::size_t off)
{
    return t.Get<float>(TColonnaTaglioSLU::StaffeSez + TColonnaTaglioSLU::DimSezStaffe * std::size_t(b) + off);
}

// The SLD fields of a block: 102 to 142, 174 and 182.
constexpr std::size_t CampiSld[] = {102, 106, 110, 114, 118, 122, 126, 130, 134, 138, 142, 174, 182};

} // namespace

// Each zone's largest SLD shear against its stirrups: ends 4 000 daN at
// 100 mm (cot θ 2.09806, VRd 34 169.11 daN), middle 2 000 daN at 200 mm
// (cot θ 2.5, VRd 20 357.52 daN). The ultimate values and CoefSicTaglio
// stay the ultimate check's.
TEST(TaglioSldCA, CampataScriveIValoriSldNeiBlocchi)
{
    auto in = Trave();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    ASSERT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    ASSERT_TRUE(out.TaglioSld);
    const auto t = cam->Mat_CA.Taglio(0);
    const double vsd[] = {4000, 2000, 4000}, vrd[] = {34169.11, 20357.52, 34169.11},
                 cot[] = {2.09806, 2.5, 2.09806}, coef[] = {8.54228, 10.17876, 8.54228};
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 106), 10 * vsd[z]);        // VsdXY_Sld, N
        EXPECT_NEAR(BloccoTrave(t, z, 122), 10 * vrd[z], 1.0);       // VrdXY_Sld, N
        EXPECT_NEAR(BloccoTrave(t, z, 126), coef[z], 1e-4);          // CoefSicXY_Sld
        EXPECT_NEAR(BloccoTrave(t, z, 182), cot[z], 1e-4);           // CotTetaSld
        EXPECT_EQ(BloccoTrave(t, z, 102), 0);                        // the XZ plane is not checked
        EXPECT_EQ(BloccoTrave(t, z, 118), 0);
        EXPECT_EQ(BloccoTrave(t, z, 130), RapportoDomandaNulla);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 12), 60000);               // the ultimate VsdXY stays
    }
    EXPECT_NEAR(out.CoeffTaglioSld, 8.54228, 1e-4);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio_sld), 0);
    // CoefSicTaglio of a span is the ultimate ratio alone.
    EXPECT_FLOAT_EQ(t.Get<float>(9), static_cast<float>(out.CoeffTaglio));
    EXPECT_NEAR(out.CoeffTaglio, 20357.52 / 6000, 1e-4);
}

// 24 000 daN at SLD: the middle zone fails (0.84823), the ends hold
// (1.42371); the SLD outcome byte names it, the ultimate one stays 0.
TEST(TaglioSldCA, CampataZonaCheNonRegge)
{
    auto in = Trave();
    for (auto& l : in.CarichiSld)
        l[0].V1 = 24000, l[1].V1 = -24000;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    const auto t = cam->Mat_CA.Taglio(0);
    EXPECT_NEAR(BloccoTrave(t, 0, 126), 1.42371, 1e-4);
    EXPECT_NEAR(BloccoTrave(t, 1, 126), 0.84823, 1e-4);
    EXPECT_NEAR(BloccoTrave(t, 2, 126), 1.42371, 1e-4);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio_sld), CodiceTaglioNonVerificato);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio), 0);
    EXPECT_FALSE(out.VerificataTaglio);
}

// Without the SLD lists (or with lists that miss a section) the check does
// not run: every SLD value of the blocks 0, the outcome 0.
TEST(TaglioSldCA, CampataSenzaSldTuttoAZero)
{
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        auto in = Trave();
        if (caso == 0)
            in.CarichiSld.clear();
        else
            in.CarichiSld.pop_back();
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
        EXPECT_FALSE(out.TaglioSld);
        const auto t = cam->Mat_CA.Taglio(0);
        for (int z = 0; z < 3; ++z)
            for (std::size_t off : CampiSld)
                EXPECT_EQ(BloccoTrave(t, z, off), 0) << "zona " << z << " offset " << off;
        EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio_sld), 0);
    }
}

// A column's CoefSicTaglio takes its blocks' SLD ratios too: SLD V1 9 000
// daN with N 30 000 (αc 1.14118) gives 4.11231 against the ultimate 6.31846.
TEST(TaglioSldCA, ColonnaCoefSicTaglioConIRapportiSld)
{
    auto in = Colonna();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    const auto t = col->Mat_CA.Taglio(0);
    EXPECT_NEAR(t.Get<float>(17), 4.11231, 1e-4);
    EXPECT_NEAR(t.Get<float>(TColonnaTaglioSLU::CoefSicTaglio_sld_Sis), 4.11231, 1e-4);
    for (int b = 0; b < out.NumBlocchi; ++b) {
        SCOPED_TRACE(b);
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 102), 10000);     // VsdXZ_Sld (V2), N
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 106), 90000);     // VsdXY_Sld (V1)
        EXPECT_NEAR(BloccoColonna(t, b, 118), 230128.5, 2);   // VrdXZ_Sld
        EXPECT_NEAR(BloccoColonna(t, b, 122), 370108.1, 2);   // VrdXY_Sld
        EXPECT_NEAR(BloccoColonna(t, b, 126), 4.11231, 1e-4);  // CoefSicXY_Sld
        EXPECT_NEAR(BloccoColonna(t, b, 130), 23.01285, 1e-3); // CoefSicXZ_Sld
        EXPECT_NEAR(BloccoColonna(t, b, 182), 2.27255, 1e-4);
        EXPECT_NEAR(BloccoColonna(t, b, 40), 11.50642, 1e-3);  // the ultimate CoefSicXZ stays
    }
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld), 0);

    // 25 000 daN at SLD: 0.92051, the SLD outcome byte only, the column fails.
    for (auto& l : in.CarichiSld)
        l[0].V2 = 25000;
    EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
    const auto u = col->Mat_CA.Taglio(0);
    EXPECT_NEAR(u.Get<float>(17), 0.92051, 1e-4);
    EXPECT_EQ(u.B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld), CodiceTaglioNonVerificato);
    EXPECT_EQ(u.B(TColonnaTaglioSLU::EsitoVerificaTaglio), 0);
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);

    // Switch off (no SLD lists): the ultimate ratio alone, the SLD values 0.
    in.CarichiSld.clear();
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    const auto w = col->Mat_CA.Taglio(0);
    EXPECT_NEAR(w.Get<float>(17), 6.31846, 1e-4);
    for (int b = 0; b < out.NumBlocchi; ++b)
        for (std::size_t off : CampiSld)
            EXPECT_EQ(BloccoColonna(w, b, off), 0) << "blocco " << b << " offset " << off;
    EXPECT_EQ(w.B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld), 0);
}

// The result windows show the SLD shear block by block under "Sld": each
// row the record's field of that block (N turned into daN), the figures of
// riferimenti/taglio_sld_ca.py; a failing block and its group are marked,
// and without the SLD check there is no such group.
TEST(TaglioSldCA, RigheSldNelleFinestre)
{
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    auto esito = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? int(r.Righe[std::size_t(i)].Esito) : -2;
    };
    auto daN = [](float n) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", n / 10.0);
        return std::string(b);
    };
    {
        auto in = Trave();
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        ASSERT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
        cam->EsitoVerifica = checkdata::EV_OK;
        const auto r = RisultatiCampataCA(*cam);
        const auto t = cam->Mat_CA.Taglio(0);
        const char* const vrd[3] = {"34169.11", "20357.52", "34169.11"};
        const char* const s[3] = {"8.54", "10.18", "8.54"};
        const char* const cot[3] = {"2.10", "2.50", "2.10"};
        for (int z = 0; z < 3; ++z) {
            SCOPED_TRACE(z);
            const std::string b = "Sld/Taglio/Blocco " + std::to_string(z + 1);
            EXPECT_EQ(valore(r, b + "/Vsdxy [daN]"), daN(BloccoTrave(t, z, 106)));
            EXPECT_EQ(valore(r, b + "/Vsdxy [daN]"), z == 1 ? "2000.00" : "4000.00");
            EXPECT_EQ(valore(r, b + "/Vrdxy [daN]"), daN(BloccoTrave(t, z, 122)));
            EXPECT_NEAR(std::stod(valore(r, b + "/Vrdxy [daN]")), std::stod(vrd[z]), 0.011);
            EXPECT_EQ(valore(r, b + "/cot θ"), cot[z]);
            EXPECT_EQ(valore(r, b + "/Sxy"), s[z]);
            EXPECT_EQ(esito(r, b), 0);
            // A span's vertical plane alone, as at the ultimate state.
            EXPECT_LT(r.Percorso(b + "/Sxz"), 0);
        }
        EXPECT_EQ(valore(r, "Sld/Taglio/Esito"), "8.54");
        EXPECT_EQ(esito(r, "Sld"), 0);
        // The ultimate rows stay the ultimate check's.
        EXPECT_EQ(valore(r, "Slv/Taglio/Blocco 1/Vsdxy [daN]"), "6000.00");
    }
    {
        auto in = Trave();
        for (auto& l : in.CarichiSld)
            l[0].V1 = 24000, l[1].V1 = -24000;
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
        cam->EsitoVerifica = checkdata::EV_KO;
        const auto r = RisultatiCampataCA(*cam);
        EXPECT_EQ(valore(r, "Sld/Taglio/Blocco 2/Sxy"), "0.85");
        EXPECT_EQ(esito(r, "Sld/Taglio/Blocco 2"), 1);
        EXPECT_EQ(esito(r, "Sld/Taglio/Blocco 1"), 0);
        EXPECT_EQ(esito(r, "Sld/Taglio"), 1);
        EXPECT_EQ(esito(r, "Sld"), 1);
        EXPECT_FALSE(r.Righe[std::size_t(r.Percorso("Sld/Taglio"))].Messaggio.empty());
        in.CarichiSld.clear();
        auto senza = std::make_unique<TCampata>();
        EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(in, *senza, out));
        senza->EsitoVerifica = checkdata::EV_OK;
        EXPECT_LT(RisultatiCampataCA(*senza).Percorso("Sld/Taglio"), 0);
    }
    {
        auto in = Colonna();
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
        const auto r = RisultatiColonnaCA(*col);
        const auto t = col->Mat_CA.Taglio(0);
        ASSERT_GT(out.NumBlocchi, 0);
        for (int b = 0; b < std::min(out.NumBlocchi, 3); ++b) {
            SCOPED_TRACE(b);
            const std::string p = "Sld/Taglio/Blocco " + std::to_string(b + 1);
            EXPECT_EQ(valore(r, p + "/Vsdxy [daN]"), daN(BloccoColonna(t, b, 106)));
            EXPECT_EQ(valore(r, p + "/Vsdxy [daN]"), "9000.00");
            EXPECT_EQ(valore(r, p + "/Vsdxz [daN]"), "1000.00");
            EXPECT_EQ(valore(r, p + "/Vrdxy [daN]"), daN(BloccoColonna(t, b, 122)));
            EXPECT_NEAR(std::stod(valore(r, p + "/Vrdxy [daN]")), 37010.81, 0.3);
            EXPECT_EQ(valore(r, p + "/Vrdxz [daN]"), daN(BloccoColonna(t, b, 118)));
            EXPECT_NEAR(std::stod(valore(r, p + "/Vrdxz [daN]")), 23012.85, 0.3);
            EXPECT_EQ(valore(r, p + "/Sxy"), "4.11");
            EXPECT_EQ(valore(r, p + "/Sxz"), "23.01");
        }
        EXPECT_EQ(valore(r, "Sld/Taglio/Esito"), "4.11");
        for (auto& l : in.CarichiSld)
            l[0].V2 = 25000;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        const auto k = RisultatiColonnaCA(*col);
        EXPECT_EQ(valore(k, "Sld/Taglio/Blocco 1/Sxz"), "0.92");
        EXPECT_EQ(esito(k, "Sld/Taglio"), 1);
        EXPECT_EQ(esito(k, "Sld"), 1);
    }
}

// An assessment's collapse-state check keeps its shear (and a column its
// bending) in the collapse block: the windows show them under "Slc", each
// row the block's field; the ultimate figures of the same stirrups and
// loads (riferimenti/taglio_sld_ca.py). A run without that state has no
// such group.
TEST(TaglioSldCA, StatoDiCollassoNelleFinestre)
{
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    {
        auto in = Trave();
        in.StatoLimite = 8;
        in.CarichiSld.clear();
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        ASSERT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
        cam->EsitoVerifica = checkdata::EV_OK;
        const auto t = cam->Mat_CA.Taglio(1);
        ASSERT_TRUE(t.Bool(TCampataTaglioSLU::Eseguita));
        EXPECT_FALSE(cam->Mat_CA.Taglio(0).Bool(TCampataTaglioSLU::Eseguita));
        const auto r = RisultatiCampataCA(*cam);
        const char* const vrd[3] = {"34169.11", "20357.52", "34169.11"};
        for (int z = 0; z < 3; ++z) {
            SCOPED_TRACE(z);
            const std::string b = "Slc/Taglio/Blocco " + std::to_string(z + 1);
            EXPECT_EQ(valore(r, b + "/Vsdxy [daN]"), "6000.00");
            EXPECT_NEAR(std::stod(valore(r, b + "/Vrdxy [daN]")), std::stod(vrd[z]), 0.011);
            EXPECT_NEAR(std::stod(valore(r, b + "/Vrdxy [daN]")), BloccoTrave(t, z, 28) / 10.0, 0.006);
        }
        EXPECT_EQ(valore(r, "Slc/Taglio/Esito"), "3.39");   // 20357.52 / 6000
        EXPECT_LT(r.Percorso("Slv/Taglio"), 0);
        EXPECT_LT(r.Percorso("Sld res"), 0);
    }
    {
        auto in = Colonna();
        in.StatoLimite = 8;
        in.CarichiSld.clear();
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
        const auto r = RisultatiColonnaCA(*col);
        EXPECT_EQ(valore(r, "Slc/Taglio/Esito"), "6.32");   // V1: 37910.74 / 6000
        EXPECT_NEAR(std::stod(valore(r, "Slc/Taglio/Blocco 1/Vrdxy [daN]")), 37910.74, 0.3);
        EXPECT_NEAR(std::stod(valore(r, "Slc/Taglio/Blocco 1/Vrdxz [daN]")), 23012.85, 0.3);
        // The collapse block's bending, as the block keeps it (tension
        // positive in the record, shown as the checker sees it).
        const auto pf = col->Mat_CA.PreFle(1);
        ASSERT_TRUE(pf.Bool(TColonnaPreFleSLU::Eseguita));
        char b[32];
        std::snprintf(b, sizeof b, "%.0f", -pf.Get<float>(TColonnaPreFleSLU::ValResSezTrave + MomRes::N));
        EXPECT_EQ(valore(r, "Slc/Flessione Composta Deviata/Piede/Nsd [daN]"), b);
        EXPECT_EQ(valore(r, "Slc/Flessione Composta Deviata/Piede/Nsd [daN]"), "40000");
        std::snprintf(b, sizeof b, "%.2f", pf.Get<float>(TColonnaPreFleSLU::ValResSezTrave + MomRes::CoeffSic));
        EXPECT_EQ(valore(r, "Slc/Flessione Composta Deviata/Piede/S"), b);
        // The domain button of the collapse block's own entry.
        const int dom = r.Percorso("Slc/Flessione Composta Deviata/Piede/Dominio");
        ASSERT_GE(dom, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(dom)].Dominio, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(dom)].BloccoDominio, 1);
        EXPECT_LT(r.Percorso("Sld res"), 0);
    }
}

// A column's stirrup block read plane by plane as its record says the
// check ran them: with the xz plane marked not run, a factor left in that
// plane's slot (here a stale 0.30, at the ultimate and damage states) is no
// figure of a check: its rows show "-" and the groups' "Esito" is the xy
// plane's least (4.11 at the damage limit, riferimenti/taglio_sld_ca.py),
// passed. With both planes run the planted factor governs and fails.
TEST(TaglioSldCA, PianoNonVerificatoDellaColonnaSenzaFattore)
{
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    auto esito = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? int(r.Righe[std::size_t(i)].Esito) : -2;
    };
    const auto in = Colonna();
    for (bool xz : {false, true}) {
        SCOPED_TRACE(xz ? "piano xz verificato" : "piano xz non verificato");
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
        uint8_t* blocco = col->Mat_CA.Taglio(0).data() + TColonnaTaglioSLU::Staffe;
        auto st = checkdata::TStaffature::Leggi(blocco);
        ASSERT_GT(st.NumBlocchi, 0);
        st.CalcoloZ = xz;
        const float stantio = 0.3f;
        std::memcpy(st.Sect[0].data() + 40, &stantio, 4);
        std::memcpy(st.Sect[0].data() + 130, &stantio, 4);
        st.Scrivi(blocco);
        const auto r = RisultatiColonnaCA(*col);
        for (const char* g : {"Slv/Taglio", "Sld/Taglio"}) {
            SCOPED_TRACE(g);
            const std::string b = std::string(g) + "/Blocco 1";
            if (!xz) {
                EXPECT_EQ(valore(r, b + "/Sxz"), "-");
                EXPECT_EQ(valore(r, b + "/Vsdxz [daN]"), "-");
                EXPECT_EQ(valore(r, b + "/Vrdxz [daN]"), "-");
                EXPECT_EQ(esito(r, b), 0);
                EXPECT_EQ(esito(r, std::string(g) + "/Esito"), 0);
                EXPECT_NE(valore(r, b + "/Vsdxy [daN]"), "-");
            } else {
                EXPECT_EQ(valore(r, b + "/Sxz"), "0.30");
                EXPECT_EQ(esito(r, b), 1);
                EXPECT_EQ(valore(r, std::string(g) + "/Esito"), "0.30");
            }
        }
        if (!xz)
            EXPECT_EQ(valore(r, "Sld/Taglio/Esito"), "4.11");
    }
}

// A column is checked in biaxial bending at every station whatever a
// former run or file left in its record: the straight-bending flag is
// cleared, and the window shows the biaxial group alone, never a
// "Flessioni Composte Rette" one.
TEST(TaglioSldCA, ColonnaSempreInFlessioneDeviata)
{
    auto col = std::make_unique<TColonna>();
    col->Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::FlessCompRetta, true);
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(Colonna(), *col, out)) << out.Messaggio;
    EXPECT_FALSE(col->Mat_CA.FlessioneRetta());
    const auto r = RisultatiColonnaCA(*col);
    EXPECT_GE(r.Percorso("Slv/Flessione Composta Deviata"), 0);
    for (const auto& riga : r.Righe)
        EXPECT_EQ(riga.Didascalia.find("Rett"), std::string::npos) << riga.Didascalia;
}
