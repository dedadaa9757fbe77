// Ductility and deformation capacity of RC walls against
// riferimenti/pareti_duttilita.py (NTC 2018 (7.4.3), EN 1998-1 5.4.3.4.2,
// Circolare 2019 C8.7.2.3.2, EN 1998-3 A.3.2), the blocks they leave in a
// wall's element result, and the one reader of the wall forces that
// refuses a force that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// The wall of the script: 200 x 20, cover 3, 12 mm bars every 20 cm on
// both faces (11 rows, their axes 4.4 cm in, inside the provisional 8 mm
// horizontal bars), C25/30 and B450C design values.
TDatiPareteCA PareteDuttT()
{
    TDatiPareteCA d;
    d.L = 200;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.FiVerticali = 12;
    d.PassoVerticali = 20;
    return d;
}

float SingleDuttT(const uint8_t* b, std::size_t o)
{
    float f;
    std::memcpy(&f, b + o, 4);
    return f;
}

} // namespace

// μφ demand: q0 scaled by MEd/MRd, never below 1; both period branches.
TEST(PareteDuttilita, DomandaCurvatura)
{
    struct TCaso {
        double q0, MEd, MRd, TC, T1, atteso;
    };
    for (const TCaso& c : {TCaso{3, 1.5e6, 2.5e6, 0.5, 0.4, 3.6}, TCaso{3, 1.5e6, 2.5e6, 0.5, 0.8, 3.12},
                           TCaso{3, 0.5e6, 2.5e6, 0.5, 0.4, 1.2}, TCaso{4, 2.5e6, 2.5e6, 0.5, 0.2, 19.2}})
        EXPECT_NEAR(DomandaDuttilitaCurvaturaParete(c.q0, c.MEd, c.MRd, c.TC, c.T1), c.atteso, 1e-9)
            << c.q0 << " " << c.T1;
}

// The base section of a pier of a wall with openings: the curvature
// ductility at the smaller and the larger axial force of its combinations,
// the worse kept (riferimenti/duttilita_curvatura_maschio.py); no
// confinement counted (α ωwd 0).
TEST(PareteDuttilita, CurvaturaMaschioDueSforziNormali)
{
    const TDatiPareteCA d = PareteDuttT();
    TSollSezionePareteCA s;
    s.N1 = 60000;
    s.N2 = 200000;
    struct Caso {
        double MEd, domanda, mu, coeff;
        bool passa;
    };
    // q0 3, MRd 2 500 000, TC 0.5, T1 0.4: MEd 1 500 000 gives q0' 1.8 and
    // μφ,d 3.6 (N1 0.9954 and N2 0.4886 both fail); MEd 500 000 gives
    // q0' 1, μφ,d 1.2 (both pass, N2 still the worse).
    for (const Caso& c : {Caso{1500000, 3.6, 1.75651722, 0.48792145, false},
                          Caso{500000, 1.2, 1.75651722, 1.46376435, true}}) {
        s.M = c.MEd;
        const auto r = CurvaturaMaschioAperture(d, s, 2500000, 3, 0.5, 0.4, 0.0);
        ASSERT_TRUE(r.Eseguita);
        EXPECT_NEAR(r.N, 200000, 1e-9);
        EXPECT_NEAR(r.MuEd, c.domanda, 1e-9);
        EXPECT_NEAR(r.MuPhi, c.mu, 5e-3 * c.mu);
        EXPECT_NEAR(r.Coeff, c.coeff, 5e-3 * c.coeff);
        EXPECT_EQ(r.Verificata, c.passa);
    }
    // The worse force may be the smaller one: with the two swapped the
    // same section governs.
    std::swap(s.N1, s.N2);
    s.M = 1500000;
    EXPECT_NEAR(CurvaturaMaschioAperture(d, s, 2500000, 3, 0.5, 0.4, 0.0).N, 200000, 1e-9);
    // A ratio of exactly 1 does not pass the pier's rule.
    EXPECT_FALSE(1.0 >= SogliaCurvaturaMaschioAperture);
    EXPECT_TRUE(1.0000000000002 >= SogliaCurvaturaMaschioAperture);
}

// Available curvature ductility: a lightly loaded wall with confined edges
// passes, a heavily loaded one without confinement fails.
TEST(PareteDuttilita, CapacitaCurvatura)
{
    const TDatiPareteCA d = PareteDuttT();
    const auto ok = DuttilitaCurvaturaParete(d, 60000, 3.6, 0.1);
    ASSERT_TRUE(ok.Eseguita);
    EXPECT_NEAR(ok.EpsCuConf, 0.0135, 1e-12);
    EXPECT_NEAR(ok.PhiY, 1.53857246e-05, 2e-3 * 1.53857246e-05);
    EXPECT_NEAR(ok.PhiYEquiv, 2.10957211e-05, 3e-3 * 2.10957211e-05);
    EXPECT_NEAR(ok.PhiU, 0.000319757124, 3e-3 * 0.000319757124);
    EXPECT_NEAR(ok.MuPhi, 15.1574399, 5e-3 * 15.1574399);
    EXPECT_NEAR(ok.Coeff, 15.1574399 / 3.6, 5e-3 * 15.1574399 / 3.6);
    EXPECT_TRUE(ok.Verificata);

    const auto ko = DuttilitaCurvaturaParete(d, 200000, 3.6, 0.0);
    EXPECT_NEAR(ko.PhiY, 1.92487088e-05, 2e-3 * 1.92487088e-05);
    EXPECT_NEAR(ko.PhiU, 3.85194236e-05, 3e-3 * 3.85194236e-05);
    EXPECT_NEAR(ko.MuPhi, 1.75651722, 5e-3 * 1.75651722);
    EXPECT_NEAR(ko.Coeff, 1.75651722 / 3.6, 5e-3);
    EXPECT_FALSE(ko.Verificata);

    // Bad data: not verified, no NaN.
    TDatiPareteCA senza = d;
    senza.FiVerticali = 0;
    for (const auto& r : {DuttilitaCurvaturaParete(senza, 60000, 3.6, 0.1),
                          DuttilitaCurvaturaParete(d, std::nan(""), 3.6, 0.1),
                          DuttilitaCurvaturaParete(d, 1e9, 3.6, 0.1)}) {
        EXPECT_FALSE(r.Verificata);
        EXPECT_FALSE(std::isnan(r.Coeff) || std::isnan(r.MuPhi) || std::isnan(r.PhiU));
    }
}

// Chord rotation of an existing wall at yield and at collapse; the
// capacity of each limit state against a demand that holds and one that
// does not; φy and φu on the section engine's planes, as the assessment's
// walls take them ("chord on the engine's planes" of the script).
TEST(PareteDuttilita, RotazioneCorda)
{
    const TDatiPareteCA d = PareteDuttT();
    struct TCaso {
        uint8_t stato;
        double domanda, capacita;
        bool ok;
    };
    const double thetaY = 0.00323339099, thetaU = 0.00390693498;
    for (const TCaso& k : {TCaso{0, 0.002, 0.75 * thetaU, true}, TCaso{0, 0.004, 0.75 * thetaU, false},
                           TCaso{1, 0.002, thetaY, true}, TCaso{1, 0.004, thetaY, false},
                           TCaso{8, 0.004, thetaU, false}}) {
        SCOPED_TRACE(std::to_string(k.stato) + " " + std::to_string(k.domanda));
        TDatiCapacitaDeformazioneParete c;
        c.N = 60000;
        c.M = 6e6;
        c.V = 20000;
        c.Domanda = k.domanda;
        c.fc = 200;
        c.fy = 4000;
        c.Stato = k.stato;
        const auto r = CapacitaDeformazioneParete(d, c);
        ASSERT_TRUE(r.Eseguita);
        EXPECT_DOUBLE_EQ(r.Lv, 300.0);
        EXPECT_NEAR(r.Lpl, 89.7595031, 1e-6);
        EXPECT_NEAR(r.PhiY, 1.41145041e-05, 3e-3 * 1.41145041e-05);
        EXPECT_NEAR(r.PhiU, 9.45956748e-05, 3e-3 * 9.45956748e-05);
        EXPECT_NEAR(r.ThetaY, thetaY, 3e-3 * thetaY);
        EXPECT_NEAR(r.ThetaU, thetaU, 3e-3 * thetaU);
        EXPECT_NEAR(r.Capacita, k.capacita, 3e-3 * k.capacita);
        EXPECT_NEAR(r.Coeff, k.capacita / k.domanda, 3e-3 * k.capacita / k.domanda);
        EXPECT_EQ(r.Verificata, k.ok);
    }
    // No shear (no shear span) or a demand that is not a number: not
    // verified, never NaN.
    TDatiCapacitaDeformazioneParete c;
    c.N = 60000;
    c.M = 6e6;
    c.Domanda = 0.002;
    c.fc = 200;
    c.fy = 4000;
    auto r = CapacitaDeformazioneParete(d, c);
    EXPECT_FALSE(r.Verificata);
    EXPECT_EQ(r.Coeff, 0.0);
    c.V = 20000;
    c.Domanda = std::nan("");
    r = CapacitaDeformazioneParete(d, c);
    EXPECT_FALSE(r.Verificata);
    EXPECT_FALSE(std::isnan(r.Coeff) || std::isnan(r.Domanda));
}

// The three blocks of the element result where the report and the window
// read them; a failed check carries its code and its Italian text.
TEST(PareteDuttilita, BlocchiElemento)
{
    const TDatiPareteCA d = PareteDuttT();
    const auto curv = DuttilitaCurvaturaParete(d, 200000, 3.6, 0.0);
    TRisultatoDuttilitaAperture dett;
    dett.Verificata = true;
    dett.Alfa = 0.37;
    dett.OmegaWd = 0.25;
    dett.MuPhi = 3.6;
    dett.NuD = 0.09;
    dett.OmegaV = 0.31;
    dett.EpsSyd = 0.00196;
    dett.b0 = 13.4;
    dett.AlfaOmega = 0.0925;
    dett.Richiesto = 0.0913;
    dett.Passo = 8.1;
    dett.FiStaffe = 6;
    TDatiCapacitaDeformazioneParete dc;
    dc.N = 60000;
    dc.M = 6e6;
    dc.V = 20000;
    dc.Domanda = 0.004;
    dc.fc = 200;
    dc.fy = 4000;
    const auto cap = CapacitaDeformazioneParete(d, dc);
    checkdata::TDatiOut_Elem e;
    ScriviDuttilitaElementoPareteCA(&curv, &dett, d.t, &cap, &dc, e.data());
    namespace E = ElemPareteCA;
    const uint8_t* cod = e.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    const uint8_t* eff = e.data() + E::Effettuate;
    EXPECT_EQ(eff[E::EffCapDef], 1);
    EXPECT_EQ(eff[E::EffDuttConf], 1);
    EXPECT_EQ(eff[E::EffDuttDett], 1);
    EXPECT_EQ(cod[E::CodCapDef], CodPareteCACapacitaDeformazione);
    EXPECT_EQ(cod[E::CodDuttConf], CodPareteCADuttilitaCurvatura);
    EXPECT_EQ(cod[E::CodDuttDett], 0);
    const uint8_t* b = e.data() + E::CapDef;
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoCapDefParete::Nsd), 60000.0f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoCapDefParete::Msd), 6e6f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoCapDefParete::Domanda), 0.004f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoCapDefParete::ThetaU), static_cast<float>(cap.Capacita));
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoCapDefParete::Coeff), static_cast<float>(cap.Coeff));
    b = e.data() + E::DuttConf;
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttConfParete::MuPhi), static_cast<float>(curv.MuPhi));
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttConfParete::MuEd), 3.6f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttConfParete::Nsd), 200000.0f);
    b = e.data() + E::DuttDett;
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttDettParete::Alfa), 0.37f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttDettParete::Bc), 20.0f);
    EXPECT_FLOAT_EQ(SingleDuttT(b, BloccoDuttDettParete::B0), 13.4f);
    EXPECT_EQ(b[BloccoDuttDettParete::Esito], 1);
    EXPECT_EQ(b[BloccoDuttDettParete::FiStaffe], 6);
    for (uint8_t c : {CodPareteCACapacitaDeformazione, CodPareteCADuttilitaCurvatura, CodPareteCADuttilitaDettagli})
        EXPECT_FALSE(TestoCodicePareteCA(c).empty());
    EXPECT_NE(TestoCodicePareteCA(CodPareteCADuttilitaCurvatura).find("duttilità in curvatura"), std::string::npos);
}

// The ductile or brittle class under assessment: imposed, or from the
// shear ratio against the bending factor and the axial ratio.
TEST(PareteDuttilita, ClassePGA)
{
    corlin::TPGA_PreferenzeCalcolo p;
    TRisultatoSezionePareteCA s;
    s.CoeffFlessione = 1.2;
    s.VEd = 10000;
    s.VRd = 15000; // 1.5 > 1.2: bending first
    const std::vector<TRisultatoSezionePareteCA> v{s};
    p.CriterioTaglioFlessionePareti = 1;
    EXPECT_EQ(ClassePGAPareteCA(p, false, v, 1e5, 4000, 141.67), checkdata::TEPGA_Duttile);
    // Shear before bending.
    auto w = v;
    w[0].VRd = 11000;
    EXPECT_EQ(ClassePGAPareteCA(p, false, w, 1e5, 4000, 141.67), checkdata::TEPGA_Fragile);
    p.CriterioTaglioFlessionePareti = 0;
    EXPECT_EQ(ClassePGAPareteCA(p, false, w, 1e5, 4000, 141.67), checkdata::TEPGA_Duttile);
    // ν above 0.4, an excluded wall, an imposed class.
    EXPECT_EQ(ClassePGAPareteCA(p, false, v, 0.41 * 4000 * 141.67, 4000, 141.67), checkdata::TEPGA_Fragile);
    EXPECT_EQ(ClassePGAPareteCA(p, true, v, 1e5, 4000, 141.67), checkdata::TEPGA_Fragile);
    p.ClassificazioneImpostaPareti = 1;
    p.ClasseImpostaPareti = 0;
    EXPECT_EQ(ClassePGAPareteCA(p, false, v, 1e5, 4000, 141.67), checkdata::TEPGA_Fragile);
    p.ClasseImpostaPareti = 1;
    EXPECT_EQ(ClassePGAPareteCA(p, true, v, 1e5, 4000, 141.67), checkdata::TEPGA_Duttile);
}

// ---------------------------------------------------------------------------
// The wall forces: one reader for walls with and without openings.

// A value that is not a number in any row refuses the cut: the largest of
// the other rows would hide it (before, the wall without openings kept the
// finite rows' maxima and was checked on them).
TEST(PareteForze, NonNumeroRifiutato)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> buona = {0, 500, 0, -20000, 100, 3e5, 0};
    struct TCaso {
        const char* nome;
        std::vector<std::vector<double>> righe;
        bool valida;
    };
    const std::vector<TCaso> casi = {
        {"finite", {{}, buona, {0, -800, 0, -5000, -50, -4e5, 0}}, true},
        {"moment NaN after a larger one", {{}, {0, 500, 0, -20000, 100, 9e5, 0}, {0, 500, 0, -20000, 100, nan, 0}},
         false},
        {"shear NaN first", {{}, {0, nan, 0, -20000, 100, 3e5, 0}, buona}, false},
        {"axial force NaN", {{}, buona, {0, 500, 0, nan, 100, 3e5, 0}}, false},
        {"infinite moment across", {{}, buona, {0, 500, 0, -1, std::numeric_limits<double>::infinity(), 0, 0}},
         false},
    };
    for (const auto& c : casi) {
        TSollSezionePareteCA s;
        EXPECT_EQ(SollecitazioniSezionePareteCA(c.righe, 10, s), c.valida) << c.nome;
    }
    TSollSezionePareteCA s;
    ASSERT_TRUE(SollecitazioniSezionePareteCA(casi[0].righe, 10, s));
    EXPECT_DOUBLE_EQ(s.z, 10.0);
    EXPECT_DOUBLE_EQ(s.N1, 20000.0);
    EXPECT_DOUBLE_EQ(s.N2, 5000.0);
    EXPECT_DOUBLE_EQ(s.M, 4e5);
    EXPECT_DOUBLE_EQ(s.MFuoriPiano, 100.0);
    EXPECT_DOUBLE_EQ(s.V, 800.0);
}

namespace {

// Every cut of every piece: a header row, then two rows of `Valore` with
// the second row's moment `Momento2`.
class TSollecitazioniFisseDuttT : public ISollecitazioniMaschi {
public:
    double Momento1 = 2e5, Momento2 = 1e5, Taglio = 2000;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio& m) override
    {
        const std::vector<double> r1 = {0, Taglio, 0, -30000, 100, Momento1, 0};
        std::vector<double> r2 = r1;
        r2[5] = Momento2;
        m.assign(2, {std::vector<double>(7, 0.0), r1, r2});
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
};

} // namespace

// A wall without openings whose envelope holds a moment that is not a
// number is refused with its Italian message and code, never passed; with
// finite forces the same wall is checked.
TEST(PareteForze, PareteRifiutata)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(200, 0);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    });
    const int n = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    m.Muri.setIndiceSef(n, 1, 3);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniFisseDuttT soll;
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    auto nuova = [&] {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Piano = 1;
        p->Luce = 200;
        p->Spess = 20;
        p->H = 300;
        p->Ni = 1;
        p->Nf = 2;
        p->Elem.SettaLen(1);
        p->Elem.Id[1] = {m.Muri.getIdGlobale(1, n), 1, n};
        return p;
    };
    for (double mom : {std::numeric_limits<double>::quiet_NaN(), 1e5}) {
        SCOPED_TRACE(mom);
        soll.Momento2 = mom;
        auto p = nuova();
        std::vector<std::string> msg;
        const bool ok = VerificaPareteCA(c, *p, corlin::TV_SLV, &msg);
        const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
        if (std::isnan(mom)) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
            EXPECT_EQ(e[PezzoPareteCA::Esito], 0);
            EXPECT_EQ(e[PezzoPareteCA::CodDati], CodPareteCASollecitazioni);
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_NE(msg[0].find("Sollecitazioni della parete non valide"), std::string::npos) << msg[0];
        } else {
            EXPECT_EQ(e[PezzoPareteCA::CodDati], 0);
            EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
            float M;
            std::memcpy(&M, e + PezzoPareteCA::Sezione0 + PezzoPareteCA::MEd, 4);
            EXPECT_FLOAT_EQ(M, 2e5f);
            EXPECT_EQ(p->TipoElementoPGA, checkdata::TEPGA_Non_Elaborato);
        }
    }
    // Under assessment the checker classes the wall once: ductile here
    // (bending governs, the shear ratio far above the bending factor, ν far
    // below 0.4), brittle when the preferences impose it; a class already
    // set is kept.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    c.PreferenzePGA.VerificaPareteCA = 1;
    soll.Momento1 = soll.Momento2 = 2e7;
    soll.Taglio = 500;
    for (const auto& [imposta, attesa] : {std::pair<uint8_t, uint8_t>{0, checkdata::TEPGA_Duttile},
                                          std::pair<uint8_t, uint8_t>{1, checkdata::TEPGA_Fragile}}) {
        c.PreferenzePGA.ClassificazioneImpostaPareti = imposta;
        c.PreferenzePGA.ClasseImpostaPareti = 0;
        auto p = nuova();
        VerificaPareteCA(c, *p, corlin::TV_SLV);
        EXPECT_EQ(p->TipoElementoPGA, attesa) << int(imposta);
        c.PreferenzePGA.ClassificazioneImpostaPareti = 1 - imposta;
        VerificaPareteCA(c, *p, corlin::TV_SLV);
        EXPECT_EQ(p->TipoElementoPGA, attesa) << int(imposta);
    }
}

// The walls-on-raft example through the check run: the plain walls of the
// ground storey (their base in the critical zone of dissipative walls)
// carry the detailing and curvature-ductility blocks (the three core walls:
// μφ about 19 to 21 against μEd 1.2, as MEd/MRd brings q0' to 1); the factors and
// codes agree, a failed check fails the section and the wall; no other
// section carries them.
TEST(PareteDuttilitaEsempio, BlocchiDopoLeVerifiche)
{
    auto e = esempio_test::EsempioCondiviso("pareti_duttilita_esempio", true);
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);
    checkdata::TParete::FileApri(false);
    namespace E = ElemPareteCA;
    int conDuttilita = 0;
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || !p->NewVer || p->New_Slu.DatiVer.DOP.empty())
            continue;
        SCOPED_TRACE(std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano));
        const auto& id = p->Elem.Id[1];
        const bool aperture = m.Muri.getMuro(id.LocNum, id.LocPia).NumFori > 0;
        for (std::size_t k = 0; k < p->New_Slu.DatiVer.DOP.size(); ++k) {
            const uint8_t* v = p->New_Slu.DatiVer.DOP[k].data();
            const bool dutt = v[E::Effettuate + E::EffDuttConf] != 0;
            EXPECT_EQ(v[E::Effettuate + E::EffCapDef], 0);
            if (aperture)
                continue;
            // The storey design of the example's walls: the base of the
            // ground storey only.
            EXPECT_EQ(dutt, k == 0 && p->Piano == 1 && p->Sismica);
            if (!dutt)
                continue;
            ++conDuttilita;
            EXPECT_NE(v[E::Effettuate + E::EffDuttDett], 0);
            const uint8_t* cod = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            const uint8_t* b = v + E::DuttConf;
            const float S = SingleDuttT(b, BloccoDuttConfParete::Coeff);
            const float mu = SingleDuttT(b, BloccoDuttConfParete::MuPhi);
            const float muEd = SingleDuttT(b, BloccoDuttConfParete::MuEd);
            EXPECT_TRUE(std::isfinite(S) && S > 0);
            EXPECT_NEAR(S, mu / muEd, 1e-5 * S);
            EXPECT_EQ(cod[E::CodDuttConf] == 0, S >= 1.0f);
            const uint8_t* g = v + E::DuttDett;
            EXPECT_EQ(cod[E::CodDuttDett] == 0, g[BloccoDuttDettParete::Esito] != 0);
            EXPECT_FLOAT_EQ(SingleDuttT(g, BloccoDuttDettParete::MuEd), muEd);
            if (cod[E::CodDuttConf] != 0 || cod[E::CodDuttDett] != 0) {
                EXPECT_FALSE(p->New_Slu.DatiVer.DOP[k].Verificato());
                EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
            }
        }
    }
    checkdata::TParete::FileChiudi();
    EXPECT_GT(conDuttilita, 0);
}
