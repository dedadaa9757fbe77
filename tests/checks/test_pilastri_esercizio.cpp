// The further checks of reinforced-concrete columns that the check run
// stores: normalised axial force, service stresses of the cracked section,
// crack widths, instability and curvature ductility, each on one column by
// hand (riferimenti/pilastri_esercizio.py) with a failing case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"

using namespace checks;

namespace {

// C25/30 and B450C (daN/cm²), as the script.
TMaterialiPilastro MaterialiEsercizio()
{
    TMaterialiPilastro m;
    m.Slu.fcd = 0.85 * 250 / 1.5;
    m.Slu.fyd = 4500 / 1.15;
    m.Slu.Es = 2.0e6;
    m.Slu.eps_ud = 0.0675;
    m.fcdSld = m.Slu.fcd;
    m.fydSld = m.Slu.fyd;
    m.Ec = 314758.06f;
    m.Cls.fck = 250;
    m.Cls.Ec = 314758.06f;
    m.Cls.fctm = 25.6496f;
    m.Cls.fctk005 = 17.9547f;
    m.Cls.GammaMc = 1.5f;
    return m;
}

// 30 x 50 cm, cover 3 cm, ties 8 mm; three sections with one ultimate
// combination each (a compression of 10 t, no moment).
TInputProgettoPilastro Pilastro30x50()
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Forma.Forma = 'R';
    in.Forma.B = 30;
    in.Forma.H = 50;
    in.Tratti = {300};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.Mat = MaterialiEsercizio();
    in.Slu.assign(3, {{10000, 0, 0, 0, 0, 0, 0, 1}});
    return in;
}

// 3 bars of 20 mm on each face parallel to x (the corners and one more).
TArmaturaPilastro Barre3Fi20()
{
    TArmaturaPilastro a;
    a.DiamSpigoli = 20;
    a.NumLato1 = 1;
    a.DiamLato1 = 20;
    return a;
}

TRisultatoProgettoPilastro RiverificaPilastro(const TInputProgettoPilastro& in)
{
    TRisultatoProgettoPilastro r;
    r.Armature = {Barre3Fi20(), Barre3Fi20(), Barre3Fi20()};
    RicalcolaVerifichePilastroCA(in, r);
    return r;
}

checkdata::TCARICHIELEMENTO Tabella(float N, float Mx)
{
    return checkdata::TCARICHIELEMENTO(3, {{N, Mx, 0, 0, 0, 0, 0, 1}});
}

} // namespace

// The section the checks work on is the script's: bars 4.8 cm from the
// faces, six of 20 mm at y = ±20.2 cm.
TEST(PilastriEsercizio, SezioneDelloScript)
{
    const auto r = RiverificaPilastro(Pilastro30x50());
    ASSERT_EQ(r.Sezione.Ferri.size(), 6u);
    for (const auto& f : r.Sezione.Ferri)
        EXPECT_EQ(f.DiamNom, 20);
    float yMin = 1e9f, yMax = -1e9f, xMin = 1e9f, xMax = -1e9f;
    for (const auto& f : r.Sezione.Ferri)
        yMin = std::min(yMin, f.Y), yMax = std::max(yMax, f.Y), xMin = std::min(xMin, f.X), xMax = std::max(xMax, f.X);
    EXPECT_NEAR(yMax - yMin, 50 - 2 * 4.8, 1e-4);
    EXPECT_NEAR(xMax - xMin, 30 - 2 * 4.8, 1e-4);
}

// NTC 2018 7.4.4.2.2.1: NEd <= 0.55 Ac fcd (class A), 0.65 (class B), the
// record holding -Nlim, -N, Ac, -N, -Nlim, Nlim/N; EN 1998-1: nu_d <= 0.55
// (DCH), 0.65 (DCM). Ac = 1500 cm², fcd = 141.667: Nlim 116875 and 138125.
TEST(PilastriEsercizio, SforzoNormaleNormalizzato)
{
    struct TCaso {
        vantor::TNormativa norma;
        char classe;
        bool dettagli;
        float N;
        uint8_t codice, applicato;
        float limite, domanda, rapporto;
    };
    const float fcd = 0.85f * 250 / 1.5f;
    const TCaso casi[] = {
        {vantor::TNormativa::DM2018, 'A', true, 80000, 0, 1, -116875, -80000, 1.4609375f},
        {vantor::TNormativa::DM2018, 'A', true, 130000, 162, 1, -116875, -130000, 116875.0f / 130000},
        {vantor::TNormativa::DM2018, 'B', true, 130000, 0, 1, -138125, -130000, 138125.0f / 130000},
        {vantor::TNormativa::DM2008, 'B', true, 140000, 163, 1, -138125, -140000, 138125.0f / 140000},
        {vantor::TNormativa::Eurocodici, 'H', true, 80000, 0, 1, 0.55f, 0.3764706f, 1.4609375f},
        {vantor::TNormativa::Eurocodici, 'H', true, 110000, 0, 1, 0.55f, 0.5176471f, 1.0625f},
        {vantor::TNormativa::Eurocodici, 'H', true, 120000, 151, 1, 0.55f, 0.5647059f, 0.973958f},
        // Not dissipative, or in tension: nothing applies or the ratio is 1000.
        {vantor::TNormativa::DM2018, 'N', true, 200000, 0, 0, 100, 0, 1000},
        {vantor::TNormativa::DM2018, 'A', false, 200000, 0, 0, 100, 0, 1000},
        {vantor::TNormativa::DM2018, 'A', true, -5000, 0, 1, -116875, 5000, 1000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.classe) + " " + std::to_string(c.N));
        TDatiControllo_SfAxialNorm_Pil v{};
        uint8_t codice = 9, applicato = 9;
        VerificaSforzoNormaleNormalizzato(c.norma, c.classe, c.dettagli, 1500, c.N, fcd, v, codice, applicato);
        EXPECT_EQ(codice, c.codice);
        EXPECT_EQ(applicato, c.applicato);
        EXPECT_NEAR(v[0], c.limite, 1e-3f * std::fabs(c.limite));
        EXPECT_NEAR(v[1], c.domanda, 1e-3f * std::max(1.0f, std::fabs(c.domanda)));
        EXPECT_NEAR(v[5], c.rapporto, 1e-4f * c.rapporto);
    }
    EXPECT_STREQ(MessaggiVerifica(162), "La sollecitazione di compressione eccede il 55% della resistenza massima a "
                                        "compressione della sezione di solo calcestruzzo");
}

// Cracked section, n = 15 (script: N 30 t, M 15 tm gives x 19.89 cm,
// σc 132.96, σs 2538.5 daN/cm²; 30 tm gives σc 255.6, σs 6428): the
// characteristic limits 0.60 fck = 150 and 0.80 fyk = 3600 pass the first
// and fail the second (code 32); the quasi-permanent limit 0.45 fck = 112.5
// fails the first too (code 34).
TEST(PilastriEsercizio, TensioniDiEsercizioSezioneFessurata)
{
    auto in = Pilastro30x50();
    in.nOmog = 15;
    in.LimiteCls = {150, 150, 112.5f};
    in.LimiteAcciaio = {3600, 3600, 3600};
    in.TensRare = in.TensQuasiPerm = true;
    in.Rare = Tabella(30000, 1.5e6f);
    in.QuasiPermanenti = Tabella(30000, 1.5e6f);
    auto r = RiverificaPilastro(in);
    ASSERT_EQ(r.Tensioni[0].size(), 3u);
    for (const auto& t : r.Tensioni[0]) {
        EXPECT_NEAR(t.TensioneCalcestruzzo, 132.962, 0.005 * 132.962);
        EXPECT_NEAR(t.TensioneAcciaio, 2538.48, 0.005 * 2538.48);
        EXPECT_NEAR(t.Rapporto, 1.12814, 0.005 * 1.12814);
        EXPECT_EQ(t.LimiteCalcestruzzo, 150);
        EXPECT_EQ(t.LimiteAcciaio, 3600);
    }
    EXPECT_EQ(r.Codici[SlotPilastro::TensRare], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::TensQuasiPerm], 34);
    EXPECT_EQ(r.Codici[SlotPilastro::RichiestaTensioni], 1);
    EXPECT_NEAR(r.Tensioni[2][0].Rapporto, 112.5 / 132.962, 0.005);

    in.Rare = Tabella(30000, 3.0e6f);
    r = RiverificaPilastro(in);
    EXPECT_NEAR(r.Tensioni[0][0].TensioneCalcestruzzo, 255.557, 0.005 * 255.557);
    EXPECT_NEAR(r.Tensioni[0][0].TensioneAcciaio, 6428.22, 0.005 * 6428.22);
    EXPECT_EQ(r.Codici[SlotPilastro::TensRare], 32);
}

// EC2 7.3.4 / C4.1.2.2.4 under pure bending (script: n = Es/Ecm = 6.354,
// x 10.69 cm, hc,ef 12 cm, ρ 0.02618, sr,max 259.07 mm): 10 tm gives σs 2561
// and wk 0.2726 mm, 15 tm 0.4385 mm. A limit of 0.3 mm passes the first and
// fails the second (code 35).
TEST(PilastriEsercizio, AperturaFessure)
{
    auto in = Pilastro30x50();
    in.FessRare = true;
    in.LimiteApertura = {0.3f, 0.3f, 0.2f};
    in.Rare = Tabella(0, 1.0e6f);
    auto r = RiverificaPilastro(in);
    ASSERT_EQ(r.Fessure[0].size(), 3u);
    EXPECT_NEAR(r.Fessure[0][0].Apertura, 0.27257, 0.01 * 0.27257);
    EXPECT_NEAR(r.Fessure[0][0].Rapporto, 0.3 / 0.27257, 0.01);
    EXPECT_EQ(r.Codici[SlotPilastro::FessRare], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::RichiestaFessure], 1);

    in.Rare = Tabella(0, 1.5e6f);
    r = RiverificaPilastro(in);
    EXPECT_NEAR(r.Fessure[0][0].Apertura, 0.43846, 0.01 * 0.43846);
    EXPECT_EQ(r.Codici[SlotPilastro::FessRare], 35);
}

// Slenderness (NTC 2018 4.1.2.3.9.2: λlim = 25/√ν; NTC 2008 and EC2:
// 15.4 C/√ν, C = 0.7): N 100 t, ν 0.4706, λlim 36.44 (15.71 under 2008);
// l0 = 2 m gives λ 13.86 and 23.09 (not slender), 6 m 41.57 and 69.28; at
// 15 m the nominal curvature fails the column (code 31) even without a
// first-order moment.
TEST(PilastriEsercizio, SnellezzaLimiteEInstabilita)
{
    EXPECT_NEAR(SnellezzaLimiteNTC(vantor::TNormativa::DM2018, 0.85f * 250 / 1.5f, 1500, 100000), 36.4434, 1e-3);
    EXPECT_NEAR(SnellezzaLimiteNTC(vantor::TNormativa::DM2008, 0.85f * 250 / 1.5f, 1500, 100000), 15.7144, 1e-3);

    auto in = Pilastro30x50();
    in.Slu.assign(3, {{100000, 0, 0, 0, 0, 0, 0, 1}});
    in.RichiestaInstabilita = true;
    in.Controventato = true;
    in.Estremi.Ec = in.Mat.Ec;
    in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 200;
    auto r = RiverificaPilastro(in);
    EXPECT_NEAR(r.Instabilita.Dir1.Snellezza, 13.8564, 1e-3);
    EXPECT_NEAR(r.Instabilita.Dir2.Snellezza, 23.0940, 1e-3);
    EXPECT_NEAR(r.Instabilita.Dir1.SnellezzaLimite, 36.4434, 1e-2);
    EXPECT_NEAR(r.Instabilita.Dir1.MenoN, -100000, 1e-2);
    EXPECT_EQ(r.Codici[SlotPilastro::Instabilita], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::RichiestaInstabilita], 1);

    in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 600;
    r = RiverificaPilastro(in);
    EXPECT_NEAR(r.Instabilita.Dir1.Snellezza, 41.5692, 1e-3);
    EXPECT_NEAR(r.Instabilita.Dir2.Snellezza, 69.2820, 1e-3);
    EXPECT_GT(r.Instabilita.Dir1.Snellezza, r.Instabilita.Dir1.SnellezzaLimite);

    // No first-order moment: the imperfection N ei (ei = l0/400 here) and
    // the curvature still bend the column (script, direction 2: Kr = 0.9255,
    // Kφ = 1 at λ = 173, M = N ei + M2 = 3 967 660 daN·cm); it fails.
    in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 1500;
    r = RiverificaPilastro(in);
    EXPECT_NEAR(std::fabs(r.Instabilita.Dir2.M3), 3967660, 2e-4 * 3967660);
    EXPECT_EQ(r.Codici[SlotPilastro::Instabilita], 31);
    EXPECT_LT(std::min(r.Instabilita.Dir1.Rapporto, r.Instabilita.Dir2.Rapporto), 1.0f);
}

// The nominal curvature takes the column's own end moments and the creep
// of its quasi-permanent combination (script, direction 1, l0 = 6 m): Mx
// 2e6 at the foot and 1.5e6 at the head (single curvature) give M0e = 0.6
// M02 + 0.4 M01 = 1 950 000 with N ei = 150 000 at both ends; the
// quasi-permanent 1.2e6 under 70 t gives φef = 2 (1.2e6 + 70 000 ei)/(2e6 +
// N ei) = 1.21395, Kφ = 1.24021, M2 = 397 459, MEd = 2 347 459 daN·cm.
TEST(PilastriEsercizio, CurvaturaNominaleConQuasiPermanenti)
{
    auto in = Pilastro30x50();
    in.Slu = {{{100000, 2.0e6f, 0, 0, 0, 0, 0, 1}},
              {{100000, 1.75e6f, 0, 0, 0, 0, 0, 1}},
              {{100000, 1.5e6f, 0, 0, 0, 0, 0, 1}}};
    in.QuasiPermanenti = {{{70000, 1.2e6f, 0, 0, 0, 0, 0, 1}},
                          {{70000, 1.05e6f, 0, 0, 0, 0, 0, 1}},
                          {{70000, 0.9e6f, 0, 0, 0, 0, 0, 1}}};
    in.RichiestaInstabilita = true;
    in.Estremi.Ec = in.Mat.Ec;
    in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 600;
    auto r = RiverificaPilastro(in);
    EXPECT_NEAR(r.Instabilita.Dir1.M2, 2347459.1, 2e-5 * 2347459.1);
    // Without the quasi-permanent combination φef = 2: a larger moment.
    in.QuasiPermanenti.clear();
    r = RiverificaPilastro(in);
    EXPECT_GT(r.Instabilita.Dir1.M2, 2347459.1 * 1.01);
}

// Curvature ductility of a 40 x 40 section with 8 bars of 20 mm 4.5 cm from
// the faces (riferimenti/duttilita_curvatura.py, strip integration): at 80 t
// φy* 1.1591e-4, φu 1.9106e-4, μφ 1.6483 against the demand 1.2 (2 q0 - 1)
// = 8.16 (q0 3.9, T1 0.8 >= TC 0.5): fails; with the ties' confining
// pressure s2 = 10 daN/cm² (EC2 3.1.9) μφ = 5.3186 and φu 6.8529e-4. The
// record keeps the force, φy*, φu, μφ, μEd and the ratio.
TEST(PilastriEsercizio, DuttilitaDiCurvaturaDellaSezioneDiBase)
{
    TInputProgettoPilastro in;
    in.Forma.Forma = 'R';
    in.Forma.B = in.Forma.H = 40;
    in.Copriferro = 2.7f;
    in.DiamStaffe = 8;
    in.Mat = MaterialiEsercizio();
    TRisultatoProgettoPilastro r;
    TArmaturaPilastro a;
    a.DiamSpigoli = 20;
    a.NumLato1 = a.NumLato2 = 1;
    a.DiamLato1 = a.DiamLato2 = 20;
    r.Armature = {a, a, a};
    r.Copriferro = 2.7f;
    const TDomandaDuttilitaPilastro dom{3.9f, 0.8f, 3.9f, 0.8f, 0.5f};

    TDatiVer_DuttilitaPil d;
    VerificaDuttilitaPilastroCA(in, r, dom, 250, 1.5f, 80000, -1000, 0, d);
    EXPECT_EQ(d.Eseguita, 1);
    EXPECT_EQ(d.Esito, 0);
    EXPECT_EQ(d.Codice, CodiceVerifica::Duttilita);
    EXPECT_FLOAT_EQ(d.Dir1[0], 80000);
    EXPECT_NEAR(d.Dir1[1], 1.159099e-4, 0.003 * 1.159099e-4);
    EXPECT_NEAR(d.Dir1[2], 1.910568e-4, 0.003 * 1.910568e-4);
    EXPECT_NEAR(d.Dir1[3], 1.64832, 0.004 * 1.64832);
    EXPECT_NEAR(d.Dir1[4], 8.16, 1e-4);
    EXPECT_NEAR(d.Dir1[5], 1.64832 / 8.16, 0.004 * 1.64832 / 8.16);
    EXPECT_NEAR(d.Dir2[3], d.Dir1[3], 1e-3); // square

    TDatiVer_DuttilitaPil c;
    VerificaDuttilitaPilastroCA(in, r, dom, 250, 1.5f, 80000, -1000, 10, c);
    EXPECT_NEAR(c.Dir1[3], 5.31855, 0.004 * 5.31855);
    EXPECT_NEAR(c.Dir1[2], 6.852901e-4, 0.003 * 6.852901e-4);
    EXPECT_EQ(c.Esito, 0); // 5.32 is still short of 8.16

    // A low demand (q0 1.5: 2.4) passes the confined section.
    TDatiVer_DuttilitaPil p;
    VerificaDuttilitaPilastroCA(in, r, {1.5f, 0.8f, 1.5f, 0.8f, 0.5f}, 250, 1.5f, 80000, -1000, 10, p);
    EXPECT_EQ(p.Esito, 1);
    EXPECT_EQ(p.Codice, 0);
    EXPECT_NEAR(p.RapportoMin, 5.31855 / 2.4, 0.01);
}

namespace {

// The framed example's columns checked by the run with the damage-limitation
// resistance, the characteristic and quasi-permanent service checks and the
// ductility check asked for (the preferences restored afterwards).
struct TRunPilastri {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::vector<checkdata::TColonna> Colonne;
};

TRunPilastri& RunPilastri()
{
    static TRunPilastri t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("pilastri_esercizio");
    if (!t.E->Riuscito)
        return t;
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Sld.EseguiResistenza = true;
    for (auto* c : {&p.Sle.PilasCA.Rara, &p.Sle.PilasCA.Perm}) {
        c->TensioniEse = true;
        c->Fessurazione = true;
    }
    p.Sle.PilasCA.Rara.CoefTensLimCLS = 0.60f;
    p.Sle.PilasCA.Perm.CoefTensLimCLS = 0.45f;
    p.Sle.PilasCA.Rara.CoefTensLimACC = p.Sle.PilasCA.Perm.CoefTensLimACC = 0.80f;
    p.Sle.PilasCA.Rara.AmpiezzaMax = 0.4f;
    p.Sle.PilasCA.Perm.AmpiezzaMax = 0.3f;
    p.Varie.TipoVerificaDuttilita = 1;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checks::GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    {
        // The example's columns stand on foundation beams: the first one is
        // marked for the base-section ductility check as a column on a
        // plinth would be.
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(0);
        c->EseguiDuttilita = true;
        c->FileWrite(0);
        checkdata::TColonna::FileChiudi();
    }
    checks::TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    p = prima;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        t.Colonne.push_back(*c);
    }
    checkdata::TColonna::FileChiudi();
    return t;
}

} // namespace

// What the run stores for every concrete column: the asked checks flagged
// as run, the stress limits 0.60 fck and 0.45 fck, 0.80 fyk, the service
// ratios as the stresses give them, the SLD bending and shear ratios, both
// instability directions with λ = l0/i (l0 the clear length, braced or
// twice that when sway: λ in the two directions as the section's sides),
// and the outcome byte agreeing with the codes.
TEST(PilastriEsercizio, IlRunMemorizzaLeVerificheRichieste)
{
    auto& t = RunPilastri();
    ASSERT_TRUE(t.E->Riuscito);
    using P = checkdata::TColonnaPreFleSLU;
    using S = checkdata::TColonnaSLE;
    using T = checkdata::TColonnaTaglioSLU;
    const auto& m = t.E->Modello;
    int ca = 0, duttili = 0;
    for (const auto& c : t.Colonne) {
        if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
            continue;
        SCOPED_TRACE(c.Filo);
        ++ca;
        const auto pf = c.Mat_CA.PreFle(0);
        for (int b : {57, 58, 59, 65})
            EXPECT_TRUE(pf.Bool(P::EsitoVerificaSlu + static_cast<std::size_t>(b))) << b;
        EXPECT_TRUE(c.VerSle.Rt && c.VerSle.Qt && c.VerSle.Rf && c.VerSle.Qf);
        const auto& sez = m.EditorTipologie.Tipologia(c.Tipologia);
        const float fck = m.EditorMateriali.Cls(sez.NumMateriale).fck;
        const auto sle = c.Mat_CA.SleB();
        for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
            const std::size_t b = S::Tensioni + S::DimTens * k;
            ASSERT_TRUE(sle.Bool(b)) << k;
            for (std::size_t sz : {std::size_t{0}, std::size_t{2}}) {
                const std::size_t o = b + 1 + 40 * sz;
                const float lc = sle.Get<float>(o + 16), ls = sle.Get<float>(o + 12);
                EXPECT_NEAR(lc, (k == 0 ? 0.60f : 0.45f) * fck, 1e-3f * fck);
                EXPECT_GT(ls, 0.0f);
                const float sc = sle.Get<float>(o + 24), ss = sle.Get<float>(o + 20);
                const float rapporto = sle.Get<float>(o + 28);
                EXPECT_GT(sc, 0.0f);
                EXPECT_NEAR(rapporto, std::min(lc / sc, ss > 0 ? ls / ss : 1e30f), 0.01f * rapporto);
                EXPECT_EQ(pf.CodiceSlu(5 + static_cast<int>(k)) == 0, rapporto >= 0.995f);
            }
            EXPECT_TRUE(sle.Bool(S::Fessurazioni + S::DimFess * k));
        }
        // SLD bending at the two ends and the SLD shear of every block.
        for (std::size_t e : {std::size_t{0}, std::size_t{2}})
            EXPECT_GT(pf.Get<float>(P::ValResSezTrave_SLD + 140 * e + 24), 0.0f) << e;
        const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + T::Staffe);
        ASSERT_GE(st.NumBlocchi, 1);
        for (int b = 0; b < st.NumBlocchi; ++b) {
            float vEd, vRd, s;
            std::memcpy(&vEd, st.Sect[static_cast<std::size_t>(b)].data() + 106, 4);
            std::memcpy(&vRd, st.Sect[static_cast<std::size_t>(b)].data() + 122, 4);
            std::memcpy(&s, st.Sect[static_cast<std::size_t>(b)].data() + 126, 4);
            EXPECT_GT(vRd, 0.0f);
            if (vEd > 0) {
                EXPECT_NEAR(s, vRd / vEd, 1e-3f * s);
            }
        }
        // Instability: the two slendernesses stand as the two sides.
        const float l1 = pf.Get<float>(P::VerInstabl + 24), l2 = pf.Get<float>(P::VerInstabl + 64);
        ASSERT_GT(l1, 0.0f);
        EXPECT_NEAR(l2 / l1, sez.D[2] / sez.D[1], 1e-3f * sez.D[2] / sez.D[1]);
        EXPECT_GT(pf.Get<float>(P::VerInstabl + 28), 0.0f);
        // The outcome byte: failed exactly when a code of the record says so.
        EXPECT_EQ(c.EsitoVerifica == checkdata::EV_OK, c.EsitoVerifiche(true, false));
        if (c.EseguiDuttilita) {
            ++duttili;
            EXPECT_TRUE(pf.Bool(P::VerDuttilita + 48));
            // Force (negative: compression), φy* < φu, μφ = φu/φy*, S = μφ/μEd.
            for (std::size_t dir = 0; dir < 2; ++dir) {
                const std::size_t o = P::VerDuttilita + 24 * dir;
                SCOPED_TRACE(dir);
                EXPECT_LT(pf.Get<float>(o), 0.0f);
                EXPECT_LT(pf.Get<float>(o + 4), pf.Get<float>(o + 8));
                EXPECT_NEAR(pf.Get<float>(o + 12), pf.Get<float>(o + 8) / pf.Get<float>(o + 4),
                            2e-3f * pf.Get<float>(o + 12));
                EXPECT_NEAR(pf.Get<float>(o + 20), pf.Get<float>(o + 12) / pf.Get<float>(o + 16),
                            2e-3f * pf.Get<float>(o + 20));
                EXPECT_GT(pf.Get<float>(o + 16), 1.2f);
            }
            EXPECT_EQ(pf.Bool(P::VerDuttilita + 56),
                      std::min(pf.Get<float>(P::VerDuttilita + 20), pf.Get<float>(P::VerDuttilita + 44)) >= 1.0f);
        } else {
            EXPECT_FALSE(pf.Bool(P::VerDuttilita + 48));
        }
    }
    EXPECT_GT(ca, 0);
    EXPECT_GT(duttili, 0);
}

// The SLD shears against the ties the ultimate state keeps (30 x 50 column
// of riferimenti/colonna_ca.py, D8 at 100 mm, N = 0: VRd along y 34 169.1
// daN, along x 23 012.8 daN): 20 t along y give 1.708 in every block, 40 t
// fail it (code 52) and the column with it; the SLD shear is stored in the
// blocks' SLD places in N.
TEST(PilastriEsercizio, TaglioSldConLeStaffeDellUltimo)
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
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 250;
    in.Ascisse = {0, 125, 250};
    in.Carichi.assign(3, {checkdata::TCarichiSEZIONE{0, 2e5f, 0, 1000, 3000, 0, 0, 0}});
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    using T = checkdata::TColonnaTaglioSLU;
    for (const float V : {20000.0f, 40000.0f}) {
        SCOPED_TRACE(V);
        in.CarichiSld.assign(3, {checkdata::TCarichiSEZIONE{0, 1e5f, 0, 500, V, 0, 0, 0}});
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        const bool ok = VerificaColonnaCA(in, *col, out);
        ASSERT_TRUE(out.TaglioSld);
        const auto t = col->Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
        ASSERT_EQ(st.NumBlocchi, out.NumBlocchi);
        for (int b = 0; b < out.NumBlocchi; ++b) {
            const auto& bl = out.Blocchi[static_cast<std::size_t>(b)];
            EXPECT_NEAR(bl.VRd1Sld, 34169.1, 0.001 * 34169.1);
            EXPECT_NEAR(bl.VRd2Sld, 23012.8, 0.001 * 23012.8);
            EXPECT_NEAR(bl.Coeff1Sld, 34169.1 / V, 0.001 * 34169.1 / V);
            float vEd, vRd, s;
            std::memcpy(&vEd, st.Sect[static_cast<std::size_t>(b)].data() + 106, 4);
            std::memcpy(&vRd, st.Sect[static_cast<std::size_t>(b)].data() + 122, 4);
            std::memcpy(&s, st.Sect[static_cast<std::size_t>(b)].data() + 126, 4);
            EXPECT_FLOAT_EQ(vEd, V * 10);
            EXPECT_NEAR(vRd, 341691, 0.001 * 341691);
            EXPECT_FLOAT_EQ(s, bl.Coeff1Sld);
        }
        const bool passa = V < 34169.1f;
        EXPECT_EQ(ok, passa);
        EXPECT_EQ(t.B(T::EsitoVerificaTaglio_sld), passa ? 0 : CodiceTaglioNonVerificato);
        EXPECT_EQ(t.B(T::EsitoVerificaTaglio), 0); // the ultimate shear passes
        EXPECT_EQ(col->EsitoVerifica, passa ? checkdata::EV_OK : checkdata::EV_KO);
    }
}
