// Steel and timber member checks driven from a chain solved by the solver:
// sections, restraints and forces of the chain, actions and combinations,
// and the check outcome against hand calculations.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

// A chain of two members of 200 cm along x from node 1 (fixed) to node 3,
// with the load of action 1 at node 3 (daN).
struct Catena {
    corlin::TDatiCalcoloSEF calc;
    corlin::TSefInput sef;
    TElemsAsteVerif el;

    Catena(const char* file, double Fx, double Fz)
    {
        using namespace corlin::prova;
        sef = Vuoto(1, false);
        sef.Azioni[1].Tipo = 1;
        Nodo(sef, 0, 0, 0, true);
        Nodo(sef, 200, 0, 0);
        Nodo(sef, 400, 0, 0);
        Asta(sef, 1, 2);
        Asta(sef, 2, 3);
        sef.Nodi[3].Forze[1].X = Fx;
        sef.Nodi[3].Forze[1].Z = Fz;
        calc.setNomeFileCalcolo(FileProva(file));
        EXPECT_TRUE(calc.AvviaSalvaCalcolo(sef, nullptr, {}, nullptr, false, nullptr, nullptr));
        el.Num = 2;
        el.IdGlob = {1, 2};
        el.NSez = {0, 0};
        el.LuciSef = {200, 200};
        el.IndSef = {1, 2};
        el.AstaNonInv = {1, 1};
    }

    TDatiVerificaAsta Dati(float coeff, uint8_t durata)
    {
        TDatiVerificaAsta d;
        d.Titolo = "Asta di prova";
        d.Sef = &sef;
        d.El = &el;
        d.Forze = ForzeAzioniCalcolo(calc, 1);
        d.NumColonne = 1;
        TAzioneBase a;
        a.Nome = "G1";
        a.Numero = 1;
        a.Durata = durata;
        d.Azioni = {a};
        TCombinazioneAsta c;
        c.Numero = 1;
        c.Tipo = 6;
        c.Coeff[0] = coeff;
        d.Comb = {c};
        return d;
    }
};

} // namespace

TEST(VerificaAsteDriver, SezioniVincoliEForzeDellaCatena)
{
    Catena k("driver_sezioni.calc", -40000, 0);
    quarnet::TQORVA_Geometria g;
    quarnet::TQORVA_Azioni az;
    quarnet::TAsta_Class asta;
    PreparaSezioniVerificaAsta(k.sef, ForzeAzioniCalcolo(k.calc, 1), 1, k.el, false, g, az, asta);
    // Ends and joints, then one section in the middle of each member.
    ASSERT_EQ(asta.NumSezioni(), 6);
    const double atteso[6] = {0, 1000, 2000, 2000, 3000, 4000};
    for (int j = 0; j < 6; ++j)
        EXPECT_NEAR(asta.Ascissa(j), atteso[j], 1e-3) << j;
    EXPECT_FLOAT_EQ(g.Parte1.Get<float>(0), 4000.0f);
    // The fixed node restrains the first section only; node 2 joins two
    // members, which is no joint.
    const auto s0 = asta.Sezione(0);
    const auto s5 = asta.Sezione(5);
    const auto s2 = asta.Sezione(2);
    EXPECT_EQ(s0.Vincoli, (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s5.Vincoli, (std::array<uint8_t, 6>{}));
    EXPECT_FALSE(s2.Giunto);
    // Axial force -40000 daN everywhere (compression).
    for (int j = 0; j < 6; ++j)
        EXPECT_NEAR(az.StatiSez[std::size_t(j)].Get<float>(0), -40000.0f, 1e-2) << j;

    // The chain flag fixes the first section and frees the others.
    PreparaSezioniVerificaAsta(k.sef, ForzeAzioniCalcolo(k.calc, 1), 1, k.el, true, g, az, asta);
    const auto f5 = asta.Sezione(5);
    EXPECT_EQ(f5.Vincoli, (std::array<uint8_t, 6>{}));

    EXPECT_THROW(PreparaSezioniVerificaAsta(k.sef, ForzeAzioniCalcolo(k.calc, 1), 51, k.el, false, g, az, asta),
                 vantor::ERangeError);
    auto rotta = k.el;
    rotta.IndSef = {1, 9};
    EXPECT_THROW(PreparaSezioniVerificaAsta(k.sef, ForzeAzioniCalcolo(k.calc, 1), 1, rotta, false, g, az, asta),
                 vantor::ERangeError);
}

TEST(VerificaAsteDriver, ColonnaIPE300S275DalCalcolo)
{
    // The chain as a pinned steel column of 4 m under 400 kN: the hand
    // calculation of the check gives Nb,Rd = 552.8 kN.
    Catena k("driver_acciaio.calc", -40000, 0);
    auto d = k.Dati(1.0f, 0);
    d.Asta.Tipo = 1;
    TDatiVerificaAcciaio a;
    a.Acciaio = Def_Steel(32, "S275", 210000, 7850, 430, 275);
    a.NomeSezione = "IPE 300";
    a.Profilo1 = "IPE 300";
    a.DatiGen.Ver_Stab_Pres_Fles = true;
    a.DeFo.Umax = 250; // a column takes no deflection limit
    quarnet::TPontar_BClasse cl(1);
    quarnet::TQORVA_Geometria g;
    quarnet::TQORVA_Azioni az;
    PreparaVerificaAstaAcciaio(d, a, cl, g, az);
    EXPECT_EQ(cl.GetFunzElem(), 2);
    EXPECT_EQ(cl.GetTyNorma(), 4);
    cl.DelmorALL(true);
    const auto& o = cl.GetOutput();
    EXPECT_NEAR(o.RapportoStabilita(), 400.0 / 552.8, 3e-3);
    EXPECT_FALSE(o.DeformabilitaEseguita());
    EXPECT_TRUE(o.Superata());
    // The combination got its duration and name from the base actions.
    EXPECT_EQ(cl.Combinazioni()[0].Nome, "Comb 1 STR P");
}

TEST(VerificaAsteDriver, TraveGL24hAMensolaDalCalcolo)
{
    // Cantilever of 4 m, tip load 750 daN, combination 1.3 × G, medium term:
    // M = 1.3 × 750 × 400 = 390000 daNcm = 39 kNm at the support;
    // σm,d = 39e6 / 3.2e6 = 12.1875 N/mm², fm,d = 13.789 N/mm² (GL24h,
    // kmod 0.80, kh 1.0414, γM 1.45): ratio 0.8839.
    Catena k("driver_legno.calc", 0, -750);
    auto d = k.Dati(1.3f, 2);
    TDatiVerificaLegno l;
    l.Legno = def_Wood(54, "", {}, false);
    ASSERT_FLOAT_EQ(l.Legno.Profilo.fmk, 24.0f);
    l.Dim1 = 12;
    l.Dim2 = 40;
    quarnet::TQORVA_Cl cl(1);
    quarnet::TQORVA_Geometria g;
    quarnet::TQORVA_Azioni az;
    PreparaVerificaAstaLegno(d, l, cl, g, az);
    quarnet::TQORVA_Result_Verifiche r;
    cl.Design_TIMBER(true, true, r, false, true, true);
    EXPECT_NEAR(r.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoFlessione), 12.1875 / 13.7893, 2e-4);
    EXPECT_EQ(r.Get<int16_t>(quarnet::TQORVA_OffsetOutput::SezFlessione), 1);
    EXPECT_TRUE(r.Superata());
}


// A steel column of a dissipative frame fed the envelope of one seismic
// combination G + E: the chain of 400 cm fixed at node 1 with, at node 3, an
// axial load of 200 kN from the permanent condition and 50 kN from a
// seismic one (riferimenti/gerarchia_acciaio.py).
TEST(VerificaAsteDriver, ColonnaDissipativaDagliInviluppiConLaParteSismicaAParte)
{
    using namespace corlin::prova;
    corlin::TSefInput sef = Vuoto(2, false);
    sef.Azioni[1].Tipo = 1;
    sef.Azioni[2].Tipo = 4; // seismic X
    Nodo(sef, 0, 0, 0, true);
    Nodo(sef, 200, 0, 0);
    Nodo(sef, 400, 0, 0);
    Asta(sef, 1, 2);
    Asta(sef, 2, 3);
    sef.Nodi[3].Forze[1].X = -20000;
    sef.Nodi[3].Forze[2].X = -5000;
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("driver_inviluppi_sismici.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, nullptr, {}, nullptr, false, nullptr, nullptr));
    auto def = std::make_unique<corlin::TVetDatiInviluppo>();
    auto& d0 = (*def)[0];
    d0.PosAzioni = {-1, 1, 2};
    d0.NumComb = 1;
    d0.C(4, 1, 0) = 1.0f;
    d0.C(4, 2, 0) = 1.0f;
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    TElemsAsteVerif el;
    el.Num = 2;
    el.IdGlob = {1, 2};
    el.NSez = {0, 0};
    el.LuciSef = {200, 200};
    el.IndSef = {1, 2};
    el.AstaNonInv = {1, 1};

    std::vector<TTipoVerificaInviluppo> tipi{{0, 1, "SLV", {0}, {}}};
    auto verifica = [&](bool separata) {
        auto t = tipi;
        if (separata)
            SismicheInviluppo(inv, t);
        TDatiVerificaAsta d;
        d.Titolo = "Colonna di prova";
        d.Sef = &sef;
        d.El = &el;
        d.Asta.Tipo = 1;
        PreparaAzioniECombinazioniInviluppo(t, true, false, vantor::TNormativa::DM2018, false, d.Azioni, d.Comb);
        d.NumColonne = static_cast<int>(d.Azioni.size());
        d.Forze = ForzeInviluppiComb(inv, t);
        TDatiVerificaAcciaio a;
        a.Acciaio = Def_Steel(32, "S275", 210000, 7850, 430, 275);
        a.NomeSezione = a.Profilo1 = "IPE 300";
        a.DatiGen.Ver_Stab_Pres_Fles = true;
        a.DatiGen.Gerarchia = true;
        a.DatiGen.GerarchiaTravi = {1.2f, 0, 1.15f}; // Ω 1.2, S420 beams under NTC 2018
        quarnet::TPontar_BClasse cl(1);
        quarnet::TQORVA_Geometria g;
        quarnet::TQORVA_Azioni az;
        PreparaVerificaAstaAcciaio(d, a, cl, g, az);
        cl.DelmorALL(true);
        return std::make_tuple(cl, az, d.Comb.size());
    };
    using O = quarnet::TPontar_OffsetOutput;
    {
        // Kept apart: G = (max + min) / 2 = -200 kN, |E| = (max - min) / 2 =
        // 50 kN, and both senses G ± 1.1 γov Ω |E|: NEd = 200 + 1.518 × 50 =
        // 275.9 kN against Npl,Rd = 1409.36 kN.
        const auto [cl, az, nComb] = verifica(true);
        EXPECT_EQ(nComb, 2u);
        EXPECT_NEAR(az.StatiSez[0].Get<float>(0), -20000.0f, 1e-2);
        EXPECT_NEAR(az.StatiSez[0].Get<float>(44), 5000.0f, 1e-2);
        EXPECT_NEAR(cl.FattoreGerarchiaColonna(), 1.518, 1e-6);
        const auto& o = cl.GetOutput();
        EXPECT_NEAR(o.RapportoResistenza(), 0.19576, 2e-4);
        EXPECT_FALSE(o.GetBoolean(O::GerarchiaNonApplicata));
        EXPECT_EQ(o.Get<uint8_t>(O::GerarchiaVerificheEseguite), 2);
    }
    {
        // Taken whole the envelope cannot be amplified: the column is marked
        // and not passed.
        const auto [cl, az, nComb] = verifica(false);
        EXPECT_EQ(nComb, 1u);
        const auto& o = cl.GetOutput();
        EXPECT_TRUE(o.GetBoolean(O::GerarchiaNonApplicata));
        EXPECT_EQ(o.CodiceErrore(), quarnet::PontarGerarchiaNonApplicata);
        EXPECT_FALSE(o.Superata());
    }
}

TEST(VerificaAsteDriver, CombinazioniDallaTabellaDelModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const auto& g = m->DatiGenModello;
    TVetComb cache(2);
    std::vector<TAzioneBase> azioni(10);
    std::vector<TCombinazioneAsta> comb;
    PreparaCombinazioniVerificaAsta(g, 1, 1, cache, {0, 2}, vantor::TNormativa::DM2018, false, azioni, comb);
    const int n0 = g.GetNumCombinazioniFisse(0) + g.getNumCombinazioniUtente(0);
    const int n2 = g.GetNumCombinazioniFisse(2) + g.getNumCombinazioniUtente(2);
    ASSERT_GT(n0, 0);
    ASSERT_EQ(int(comb.size()), n0 + n2);
    // The first ultimate combination: its coefficients are the table's.
    nubrel::TTabellaCombinazioni t;
    g.GetCombinazioni(1, t);
    const auto valide = g.getIndiciAzioniValideTipoVerifica(0);
    for (std::size_t j = 0; j < valide.size(); ++j)
        EXPECT_FLOAT_EQ(comb[0].Coeff[std::size_t(valide[j] - 1)], t.At(0, 1, int(j) + 1, 1));
    EXPECT_EQ(comb[0].Tipo, 6);       // NTC 2018 ultimate
    EXPECT_EQ(comb[std::size_t(n0)].Tipo, 5); // rare serviceability
    EXPECT_EQ(&cache.Tabella(g, 1), &cache.Tabella(g, 1)); // fetched once
    EXPECT_THROW(cache.Tabella(g, 3), vantor::ERangeError);
}

// Cantilever of 400 cm (EI = E·Iforte) with P = -1000 daN at its tip:
// u(x) = P x²(3L - x)/(6EI), tip u(L) = P L³/(3EI) = -0.2275556 cm, middle
// u(L/2) = 0.3125 u(L). Member 1 (0..200) has the mean end displacement
// 0.15625 u(L), member 2 (200..400) 0.65625 u(L).
TEST(VerificaAsteDriver, SpostamentiVerticaliPerLaFreccia)
{
    Catena k("driver_spostamenti.calc", 0, -1000);
    using namespace corlin::prova;
    const double uL = -1000.0 * 400 * 400 * 400 / (3 * E * Iforte);
    ASSERT_NEAR(uL, -0.2275556, 1e-6);

    // Action mode: the member of largest displacement, ×100.
    const auto a = SpostamentiVerticaliAzioni(k.calc, k.el, 1);
    EXPECT_NEAR(a[0], 100 * 0.65625 * uL, 1e-4);
    EXPECT_EQ(a[1], 0.0f);

    // Envelope mode: one combination 1.5 × action 1.
    auto defs = std::make_unique<corlin::TVetDatiInviluppo>();
    auto& d = (*defs)[0];
    d.PosAzioni = {-1, 1};
    d.NumComb = 1;
    for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
        d.C(g, 1, 0) = 1.5f;
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(*defs, &k.calc);
    EXPECT_NEAR(getPz(inv, k.calc, 1, 0, 1), 1.5 * 0.15625 * uL, 1e-6);
    EXPECT_NEAR(getPz(inv, k.calc, 2, 0, 1), 1.5 * 0.65625 * uL, 1e-6);
    EXPECT_THROW(getPz(inv, k.calc, 3, 0, 1), vantor::ERangeError);

    TTipoVerificaInviluppo t;
    t.TipoVerifica = 0;
    t.NumCombinazioni = 1;
    // A member without solver number contributes 0: the chain keeps member 2's.
    k.el.IndSef = {0, 2};
    const auto e = SpostamentiVerticaliInviluppo(inv, k.calc, k.el, {t});
    EXPECT_NEAR(e[0], 100 * 1.5 * 0.65625 * uL, 1e-3);
    EXPECT_EQ(e[1], 0.0f);
}
