// Masonry piers checked by the wall check on given section forces, against
// the hand values of riferimenti/maschi_muratura.py (NTC 2018 §4.5.6, §7.8.2,
// Circolare C8.7.1) and riferimenti/maschio_muratura_armata.py (§7.8.3).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iostream>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

struct TRigaPM {
    double V, N, Mo, M;
};

std::vector<std::vector<double>> SezionePM(std::initializer_list<TRigaPM> righe)
{
    std::vector<std::vector<double>> s(1);
    for (const auto& r : righe)
        s.push_back({0.0, r.V, 0.0, r.N, r.Mo, r.M, 0.0});
    return s;
}

// Forces handed to the pier checks as the solver's cuts would.
class TSollecitazioniFissePM : public ISollecitazioniMaschi {
public:
    TMatriceSollMaschio Inviluppo, Singola, Sld;
    std::map<int, TSollCondizioneMaschio> Condizioni; // by position in the action list
    int chiamate = 0;
    void Sollecitazioni(int, corlin::TTipoVerifica tipo, bool, bool combSingola, TMatriceSollMaschio& m) override
    {
        ++chiamate;
        m = combSingola ? Singola : (tipo == corlin::TV_SLD && !Sld.empty() ? Sld : Inviluppo);
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int condizione, corlin::TTipoVerifica) override
    {
        ++chiamate;
        auto it = Condizioni.find(condizione);
        return it == Condizioni.end() ? TSollCondizioneMaschio{} : it->second;
    }
    // A pier's strip: the same forces, the strips asked kept.
    std::vector<TPezzoMaschio> PezziChiesti;
    int chiamatePezzi = 0;
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica tipo, bool,
                             TMatriceSollMaschio& m) override
    {
        ++chiamatePezzi;
        PezziChiesti.insert(PezziChiesti.end(), pezzi.begin(), pezzi.end());
        m = tipo == corlin::TV_SLD && !Sld.empty() ? Sld : Inviluppo;
    }
    void SollecitazioniPezziCombSingola(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica,
                                        TMatriceSollMaschio& m) override
    {
        ++chiamatePezzi;
        PezziChiesti.insert(PezziChiesti.end(), pezzi.begin(), pezzi.end());
        m = Singola;
    }
};

float SinglePM(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

void AttesoPM(const uint8_t* b, std::size_t off, double atteso, const char* cosa)
{
    const double v = SinglePM(b, off);
    EXPECT_NEAR(v, atteso, 2e-6 * std::max(1.0, std::fabs(atteso))) << cosa << " at " << off;
}

// A storey with a wall 30 cm thick and 300 cm high of masonry fk 4 MPa,
// fvk0 0.2 MPa, tau0 0.2 MPa, gammaM 2, E 4000 MPa, G 1600 MPa, 1800 daN/m3.
struct TBancoPM {
    nubrel::TInputMovra Modello;
    std::unique_ptr<checkdata::TPreferenzeVerifiche> Pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    std::unique_ptr<checkdata::TParete> Parete = std::make_unique<checkdata::TParete>();
    TSollecitazioniFissePM Soll;
    TContestoPareti C;
    std::vector<std::string> Messaggi;
    TDatiMuroMaschi W;

    explicit TBancoPM(int classeUso = 2,
                      nubrel::TTipoCalcoloIndicatore intervento = nubrel::TTipoCalcoloIndicatore::Progetto)
    {
        Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& g = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
            g.Nome = "Mattoni pieni";
            g.fk = 40;
            g.fk2 = 2;
            g.E = 40000;
            g.G = 16000;
            g.Gamma = 2;
            g.PesoSpecifico = 1800;
            // The strength of diagonal cracking given equal to fv0 here, so
            // that the figures of maschi_muratura.py hold for both checks.
            e.TaglioMuratura(1).Tau0 = 2;
        });
        Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.ClasseUso = static_cast<uint8_t>(classeUso);
            d.Codici.TipoIntervento = intervento;
            d.Codici.Normativa = vantor::TNormativa::DM2018;
        });
        Pref->Slu.PareteMur.VerSnell = true;
        Parete->Piano = 1;
        Parete->Spess = 30;
        Parete->H = 300;
        Parete->Mater = checkdata::MatMuratura;
        Parete->Normativa = vantor::TNormativa::DM2018;
        C.Modello = &Modello;
        C.Preferenze = Pref.get();
        C.Sollecitazioni = &Soll;
        C.DatiSismici.AgS[corlin::TV_SLV] = 0.25 * 980.6 * 1.2;
        C.DatiSismici.T1 = 0.25;
        C.DatiSismici.HEdificio = 600;
        C.DatiSismici.CoeffProt = 1;
        W.IndicePrimoMaschio = 1;
        W.NumMateriale = 1;
        W.Messaggi = &Messaggi;
    }
};

struct TMaschioPM {
    float L;
    std::initializer_list<TRigaPM> s0, s1;
    TRigaPM v0, v1;
};

void ForzeMaschioPM(TBancoPM& b, const TMaschioPM& p)
{
    b.Soll.Inviluppo = {SezionePM(p.s0), SezionePM(p.s1)};
    b.Soll.Singola = {SezionePM({p.v0, p.v0}), SezionePM({p.v1, p.v1})};
}

const TMaschioPM MaschiPM[3] = {
    {100, {{3000, -8000, 12000, 400000}, {-2500, -5000, -9000, -350000}},
     {{2800, -7000, 10000, 250000}, {-2400, -4500, -8000, -200000}}, {0, -7500, 15000, 0}, {0, -7000, -20000, 0}},
    {250, {{6000, -30000, 20000, 1200000}, {-5000, -22000, -15000, -1000000}},
     {{5800, -28000, 18000, 700000}, {-4800, -21000, -12000, -600000}}, {0, -27000, 40000, 0}, {0, -25000, -60000, 0}},
    {400, {{15000, -20000, 30000, 2000000}, {-14000, -12000, -25000, -1800000}},
     {{14500, -19000, 25000, 1500000}, {-13000, -11500, -20000, -1400000}}, {0, -18000, 50000, 0},
     {0, -17000, -40000, 0}},
};

} // namespace

// The out-of-plane action takes the building's period across the wall
// (riferimenti/muratura_periodo_fuori_piano.py): TX 0.02, TY 0.045 s, the
// first pier's strip (Ta 0.045 s under N 8000): a wall along X is shaken
// across by TY, Fa 526.5 daN (the smaller period 0.02 gave the floor a S,
// 162); a wall along Y by TX, 162; a wall skew to both axes by both, the
// larger kept.
TEST(PareteMuratura, PeriodoAttraversoLaParete)
{
    TDatiSismiciPareti s;
    s.T1 = s.T1X = 0.02;
    s.T1Y = 0.045;
    EXPECT_EQ(PeriodiFuoriPianoParete(100, 0, s), std::vector<double>{0.045});
    EXPECT_EQ(PeriodiFuoriPianoParete(0, -100, s), std::vector<double>{0.02});
    EXPECT_EQ(PeriodiFuoriPianoParete(80, 60, s), (std::vector<double>{0.02, 0.045}));
    EXPECT_EQ(PeriodiFuoriPianoParete(0, 0, s), std::vector<double>{0.02});
    s.T1Y = 0;
    EXPECT_EQ(PeriodiFuoriPianoParete(100, 0, s), std::vector<double>{0.02});
    const struct {
        float dx, dy;
        double Fa;
    } casi[] = {{100, 0, 526.4999998}, {0, 100, 162.0}, {80, 60, 526.4999998}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.dx);
        TBancoPM b;
        b.C.DatiSismici.T1 = b.C.DatiSismici.T1X = 0.02;
        b.C.DatiSismici.T1Y = 0.045;
        b.Parete->Pf = {k.dx, k.dy, 0};
        ForzeMaschioPM(b, MaschiPM[0]);
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), MaschiPM[0].L);
        AttesoPM(pezzo.data(), MurNtc::FP + 5, 0.0450007357781041, "Ta");
        AttesoPM(pezzo.data(), MurNtc::FP + 9, k.Fa, "Fa");
    }
}

// The two faults of the existing masonry routines: the reduction factor at
// lambda 10, m 2 read 0.15 (Tab. 4.5.III gives 0.16); the second method
// outside the table failed with the bare code 1 instead of code 9.
TEST(PareteMuratura, TabellaRiduzioneEMetodo2FuoriTabella)
{
    double phi;
    bool nc;
    CoefficienteRiduzioneMuratura(30, 10, 10, phi, nc); // m = 6 * 10 / 30 = 2
    EXPECT_FALSE(nc);
    EXPECT_NEAR(phi, 0.16, 1e-7);
    CoefficienteRiduzioneMuratura(30, 8.75, 7.5, phi, nc); // m = 1.75, maschi_muratura.py: 0.2725
    EXPECT_NEAR(phi, 0.27250000089406967, 1e-7);

    double p1, p2, v, f;
    uint8_t e;
    // lambda 12, e = 9 on t = 30 (m = 1.8): next to the table's empty cells.
    VerificaPressoflessioneCarichiVerticaliMuratura(2, 2, 40, 2, 0, -9000 * 9.0, -9000, 12, 30, 100, p1, p2, v, f, e);
    EXPECT_EQ(e, 9);
    // With a first eccentricity inside the table (m1 = 6 * 5 / 100 = 0.3) too.
    VerificaPressoflessioneCarichiVerticaliMuratura(2, 2, 40, 2, -9000 * 5.0, -9000 * 9.0, -9000, 12, 30, 100, p1, p2,
                                                    v, f, e);
    EXPECT_EQ(e, 9);
    EXPECT_EQ(TestoCodiceMaschioMuratura(9),
              "Verifica a pressoflessione non soddisfatta (Coefficiente phi non calcolabile).");
}

// The vertical-load resistance is Phi A fd with the material's own factor
// (maschi_muratura.py): it was taken at fk / 3 whatever the factor, two
// thirds of the design value for gammaM = 2, and a pier that holds (1.12)
// was printed as failing (0.74).
TEST(PareteMuratura, CarichiVerticaliResistenzaDiProgetto)
{
    struct TCaso {
        double gammaM, fd, rapporto;
        uint8_t codice;
    };
    const TCaso casi[] = {{2.0, 20.0, 1.116000008583069, 0},
                          {2.5, 16.0, 0.8928000068664553, 1},
                          {3.0, 40.0 / 3.0, 0.7440000057220462, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gammaM);
        double p1, p2, v, f;
        uint8_t e;
        VerificaPressoflessioneCarichiVerticaliMuratura(2, c.gammaM, 40, c.gammaM, 0, -30000 * 2.5, -30000, 12, 30,
                                                        100, p1, p2, v, f, e);
        EXPECT_NEAR(p2, 0.5580000042915345, 1e-6);
        EXPECT_NEAR(f, c.fd, 1e-9);
        EXPECT_NEAR(v, c.rapporto, 1e-6);
        EXPECT_EQ(e, c.codice);
    }
}

// Three piers of 100, 250 and 400 cm: every stored value of the SLV block.
TEST(PareteMuratura, TreMaschiNtc)
{
    struct TAtteso {
        int pf1, ts1, pf0, ts0;
        double pf1N, pf1M, pf1Mrd, pf1R, ts1N, ts1M, ts1V, ts1F, ts1Vrd, ts1R;
        double pf0N, pf0M, pf0Mrd, pf0R, ts0N, ts0M, ts0V, ts0F, ts0Vrd, ts0R;
        double fpN, fpTa, fpFa, fpMrd, fpM, fpR;
        double cv1N, cv1M, cv1P2, cv1R, cv0N, cv0M, cv0P2, cv0R;
        bool passa;
    };
    // maschi_muratura.py (the 400 cm pier slides on l' = 3 (l/2 - e): 5400 and
    // 8561 daN, where l - 2e gave 4400 and 6474)
    const TAtteso att[3] = {
        {1, 19, 1, 19, -4500, 2500.0, 2051.470588235294, 0.8205882352941177, -4500, 2500.0, 2800, 0, 0, 0,
         -5000, 4000.0, 2254.9019607843134, 0.5637254901960783, -8000, 4000.0, 3000, 0, 0, 0,
         -8000, 0.0450007357781041, 282.25146693631535, 1011.7647058823529, 105.84430010111826, 9.55899094156005,
         -7000, -305.0, 0.491142851965768, 4.209795873992297, -7500, 262.5, 0.5460000038146973, 4.368000030517578,
         false},
        {0, 0, 0, 0, -21000, 7000.0, 21926.470588235297, 3.132352941176471, -21000, 7000.0, 5800, 1.0, 11700.0,
         2.0172413793103448, -22000, 12000.0, 22754.901960784307, 1.896241830065359, -22000, 12000.0, 6000,
         0.8454545454545455, 10740.909090909092, 1.7901515151515153,
         -30000, 0.045092954235175474, 705.9572071550906, 3441.176470588235, 264.733952683159, 12.998621581066073,
         -25000, -975.0, 0.5203999996185302, 3.122399997711181, -27000, 805.0, 0.5791851944393582, 3.217695524663102,
         true},
        {0, 5, 0, 5, -11500, 15000.0, 21703.43137254902, 1.4468954248366015, -11500, 15000.0, 14500,
         0.5217391304347826, 8560.869565217392, 0.5904047976011995, -12000, 20000.0, 22588.235294117647,
         1.1294117647058823, -12000, 20000.0, 15000, 0.25000000000000006, 5400.0, 0.36,
         -20000, 0.0449319420307329, 1128.6138232328328, 2705.8823529411765, 423.2301837123123, 6.3934058984329925,
         -17000, -655.0, 0.5234117648180793, 7.38934256213759, -18000, 770.0, 0.49622221787770593, 6.6162962383694115,
         false},
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(MaschiPM[k].L);
        TBancoPM b;
        ForzeMaschioPM(b, MaschiPM[k]);
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        const bool ok =
            VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), MaschiPM[k].L);
        const uint8_t* p = pezzo.data();
        const auto& a = att[k];
        EXPECT_EQ(ok, a.passa);
        EXPECT_EQ(p[MurNtc::Eseguito], 1);
        AttesoPM(p, MurNtc::Rho, 1.0, "rho");
        AttesoPM(p, MurNtc::Lambda, 10.0, "lambda");
        EXPECT_EQ(p[MurNtc::CodSnellezza], 0);
        EXPECT_EQ(p[MurNtc::PF1], a.pf1);
        EXPECT_EQ(p[MurNtc::TS1], a.ts1);
        EXPECT_EQ(p[MurNtc::PF0], a.pf0);
        EXPECT_EQ(p[MurNtc::TS0], a.ts0);
        const double pf[2][4] = {{a.pf1N, a.pf1M, a.pf1Mrd, a.pf1R}, {a.pf0N, a.pf0M, a.pf0Mrd, a.pf0R}};
        const double ts[2][6] = {{a.ts1N, a.ts1M, a.ts1V, a.ts1F, a.ts1Vrd, a.ts1R},
                                 {a.ts0N, a.ts0M, a.ts0V, a.ts0F, a.ts0Vrd, a.ts0R}};
        const std::size_t offPf[2] = {MurNtc::PF1, MurNtc::PF0}, offTs[2] = {MurNtc::TS1, MurNtc::TS0};
        for (int s = 0; s < 2; ++s) {
            AttesoPM(p, offPf[s] + 1, pf[s][0], "N");
            AttesoPM(p, offPf[s] + 9, pf[s][1], "M daN m");
            AttesoPM(p, offPf[s] + 13, pf[s][2], "Mrd daN m");
            AttesoPM(p, offPf[s] + 17, pf[s][3], "Mrd/M");
            for (int j = 0; j < 6; ++j)
                AttesoPM(p, offTs[s] + 1 + 4 * static_cast<std::size_t>(j), ts[s][j], "scorrimento");
        }
        EXPECT_EQ(p[MurNtc::FlagSLD], 0);
        EXPECT_EQ(p[MurNtc::FlagFP], 1);
        EXPECT_EQ(p[MurNtc::FP], 0);
        const double fp[9] = {a.fpN, a.fpTa, a.fpFa, a.fpMrd, a.fpM, 0, 0, 0, a.fpR};
        for (int j = 0; j < 9; ++j)
            AttesoPM(p, MurNtc::FP + 1 + 4 * static_cast<std::size_t>(j), fp[j], "fuori piano");
        const double cv[2][4] = {{a.cv1N, a.cv1M, a.cv1P2, a.cv1R}, {a.cv0N, a.cv0M, a.cv0P2, a.cv0R}};
        const std::size_t offCv[2] = {MurNtc::CV1, MurNtc::CV0};
        for (int s = 0; s < 2; ++s) {
            AttesoPM(p, offCv[s], cv[s][0], "N carichi verticali");
            AttesoPM(p, offCv[s] + 4, 0.0, "M1");
            AttesoPM(p, offCv[s] + 8, cv[s][1], "M daN m");
            AttesoPM(p, offCv[s] + 12, 0.8600000143051147, "Phi1");
            AttesoPM(p, offCv[s] + 16, cv[s][2], "Phi2");
            AttesoPM(p, offCv[s] + 20, 20.0, "fd");
            AttesoPM(p, offCv[s] + 24, cv[s][3], "rapporto");
            EXPECT_EQ(p[offCv[s] + 28], 0);
        }
        // The other two limit-state blocks are left as they were.
        for (std::size_t i = MurNtc::Blocco; i < MurNtc::Pezzo; ++i)
            ASSERT_EQ(pezzo[i], 0);
    }
}

// The slenderness code counts only under the preference; lambda is stored
// either way. A second SLV run on the same block converts only its own
// moments (no division of an earlier run's values).
TEST(PareteMuratura, SnellezzaEMomentiDiUnaSolaCorsa)
{
    for (bool verSnell : {true, false}) {
        TBancoPM b;
        b.Pref->Slu.PareteMur.VerSnell = verSnell;
        b.Parete->Spess = 12;
        b.Parete->H = 300;
        ForzeMaschioPM(b, MaschiPM[1]);
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
        AttesoPM(pezzo.data(), MurNtc::Lambda, 25.0, "lambda");
        EXPECT_EQ(pezzo[MurNtc::CodSnellezza], verSnell ? 8 : 0);
    }
    TBancoPM b;
    ForzeMaschioPM(b, MaschiPM[1]);
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    const std::vector<uint8_t> prima = pezzo;
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    EXPECT_EQ(pezzo, prima);
    AttesoPM(pezzo.data(), MurNtc::PF0 + 9, 12000.0, "M daN m");
    // 400 daN m and N·h/200 (maschi_muratura.py, CV0 of the 250 cm pier).
    AttesoPM(pezzo.data(), MurNtc::CV0 + 8, 805.0, "M daN m");
}

// Use class III repeats the in-plane checks with the damage-state forces at
// fd = fk and gamma = 1 (maschi_muratura.py, SLD s0 of the 250 cm pier).
TEST(PareteMuratura, StatoLimiteDannoClasseIII)
{
    TBancoPM b(3);
    ForzeMaschioPM(b, MaschiPM[1]);
    b.Soll.Sld = b.Soll.Inviluppo;
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    EXPECT_TRUE(VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250));
    const uint8_t* p = pezzo.data();
    EXPECT_EQ(p[MurNtc::FlagSLD], 1);
    AttesoPM(p, MurNtc::PF0Sld + 13, 25127.45098039215, "Mrd SLD");
    AttesoPM(p, MurNtc::PF0Sld + 17, 2.0939542483660123, "Mrd/M SLD");
    AttesoPM(p, MurNtc::TS0Sld + 17, 21481.818181818184, "Vrd SLD");
    AttesoPM(p, MurNtc::TS0Sld + 21, 3.5803030303030305, "Vrd/V SLD");
    // A damage-state envelope fills the third block and leaves the SLV one.
    std::vector<uint8_t> altro(MurNtc::Pezzo, 0);
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLD, 1, altro.data(), 250);
    EXPECT_EQ(altro[0], 0);
    EXPECT_EQ(altro[2 * MurNtc::Blocco], 1);
}

// Under an assessment the in-plane checks run combination by combination,
// with the diagonal cracking of Turnsek-Cacovic; slenderness and the
// vertical-load results are not part of it.
TEST(PareteMuratura, ValutazioneConFessurazioneDiagonale)
{
    TBancoPM b(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
    b.C.LamdaSLU_SLC = 1.0;
    // Two combinations: rows 1 and 2 of each section.
    b.Soll.Inviluppo = {SezionePM({{6000, -30000, 20000, 1200000}, {5000, -22000, -15000, -1000000}}),
                        SezionePM({{5800, -28000, 18000, 700000}, {4800, -21000, -12000, -600000}})};
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    const uint8_t* p = pezzo.data();
    EXPECT_EQ(p[MurNtc::CodSnellezza], 0);
    EXPECT_EQ(p[MurNtc::FlagSLD], 0);
    // maschi_muratura.py, diagonal(): the governing row of each section, with
    // ftd = 1.5 tau0 / gammaM and b = 300 / 250 = 1.2 (tau0 itself as ftd and
    // no 1/b gave 25981 daN and 25397 daN).
    EXPECT_EQ(p[MurNtc::TD0], 0);
    AttesoPM(p, MurNtc::TD0 + 1, -30000, "N");
    AttesoPM(p, MurNtc::TD0 + 9, 17951.75827043134, "Vt");
    AttesoPM(p, MurNtc::TD0 + 13, 2.9919597117385566, "Vt/V");
    AttesoPM(p, MurNtc::TD1 + 9, 17511.157157652375, "Vt");
    AttesoPM(p, MurNtc::TD1 + 13, 3.019165027181444, "Vt/V");
    // Bending: the combination with the smaller ratio, M and Mrd in daN m.
    AttesoPM(p, MurNtc::PF0 + 9, -10000.0, "M");
    AttesoPM(p, MurNtc::PF0 + 13, 22754.90196078431, "Mrd");
    AttesoPM(p, MurNtc::PF0 + 17, 2.275490196078431, "Mrd/M");
    for (std::size_t i = MurNtc::CV1; i < MurNtc::FP; ++i)
        ASSERT_EQ(pezzo[i], 0);
    // With the switch clear the diagonal results hold the largest single.
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 0;
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    EXPECT_EQ(SinglePM(p, MurNtc::TD0 + 13), FLT_MAX);
}

// Diagonal cracking of the assessment at the design strength ftd = 1.5 tau0 /
// gammaM, with b = h / l of the pier (h = 300: b = 1.5 for 100 cm, 1.2 for
// 250 cm, 1 for 400 cm); one combination V = 6000, N = -30000
// (maschi_muratura.py).
TEST(PareteMuratura, FessurazioneDiagonaleResistenzaDiProgetto)
{
    struct TCaso {
        float L;
        float gammaM;
        double Vt, rapporto;
    };
    const TCaso casi[] = {{100, 2, 8306.623862918075, 1.3844373104863459},
                          {100, 3, 6633.2495807108, 1.1055415967851332},
                          {250, 2, 17951.75827043134, 2.9919597117385566},
                          {250, 3, 13975.424859373687, 2.329237476562281},
                          {400, 2, 29393.876913398137, 4.898979485566356},
                          {400, 3, 22449.944320643648, 3.7416573867739413}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.L) + " " + std::to_string(c.gammaM));
        TBancoPM b(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
        b.Modello.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.Generico(vantor2::TTipoMateriale::Muratura, 1).Gamma = c.gammaM;
        });
        b.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
        const auto sez = SezionePM({{6000, -30000, 0, 100000}});
        b.Soll.Inviluppo = {sez, sez};
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), c.L);
        for (std::size_t r : {MurNtc::TD0, MurNtc::TD1}) {
            EXPECT_EQ(pezzo[r], 0);
            AttesoPM(pezzo.data(), r + 9, c.Vt, "Vt");
            AttesoPM(pezzo.data(), r + 13, c.rapporto, "Vt/V");
        }
    }
}

// Each shear check reads its own strength of the material: diagonal
// cracking tau0, sliding fv0 (solid bricks and lime mortar at the means of
// the Circolare 2019 Tab. C8.5.I: tau0 0.09 MPa, fv0 0.20 MPa). A pier
// 100 x 40 cm with h = 120 cm (b = 1.2) under N = 160 kN (s0 0.4 MPa),
// gammaM 1 (maschi_muratura.py, worked case): Vt 89.58 kN, where fv0 read
// as tau0 gave 152.75 kN; under V = 100 kN it fails, and the block with it
// (the diagonal-cracking codes did not count in the outcome).
TEST(PareteMuratura, FessurazioneDiagonaleSuTau0ScorrimentoSuFv0)
{
    TBancoPM b(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    b.Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& g = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        g.fk2 = 2.0f;
        g.Gamma = 1;
        e.TaglioMuratura(1).Tau0 = 0.9f;
        e.TaglioMuratura(1).TipoEsistente = 7;
    });
    b.Parete->H = 120;
    b.Parete->Spess = 40;
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
    struct TCaso {
        double V, Vt, rapporto;
        uint8_t codice;
    };
    for (const TCaso& k : {TCaso{6000, 8958.236284987084, 1.4930393808311806, 0},
                           TCaso{10000, 8958.236284987084, 0.8958236284987084, 9}}) {
        SCOPED_TRACE(k.V);
        const auto sez = SezionePM({{k.V, -16000, 0, 100000}});
        b.Soll.Inviluppo = {sez, sez};
        b.Messaggi.clear();
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        const bool ok = VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 100);
        const uint8_t* p = pezzo.data();
        for (std::size_t r : {MurNtc::TD0, MurNtc::TD1}) {
            EXPECT_EQ(p[r], k.codice);
            AttesoPM(p, r + 9, k.Vt, "Vt");
            AttesoPM(p, r + 13, k.rapporto, "Vt/V");
        }
        // Sliding on fv0: l t (fv0 + 0.4 s0) / gammaM = 4000 (2 + 1.6), the
        // eccentricity 6.25 cm inside the kern.
        AttesoPM(p, MurNtc::TS0 + 17, 14400, "Vrd scorrimento");
        EXPECT_EQ(p[MurNtc::TS0], 0);
        EXPECT_EQ(ok, k.codice == 0);
        EXPECT_EQ(checkdata::EsitoVerificaMuraturaNtc(p), k.codice == 0);
        for (const auto& m : b.Messaggi)
            std::cout << "[ maschio ] " << m << "\n";
        if (k.codice != 0) {
            ASSERT_FALSE(b.Messaggi.empty());
            EXPECT_NE(b.Messaggi.back().find("fessurazione diagonale (Circolare 2019 C8.7.1.3.1.1) in sommità non "
                                             "soddisfatta: rapporto resistenza/sollecitazione 0.90"),
                      std::string::npos)
                << b.Messaggi.back();
        }
    }
    // fv0 taken as tau0, as the check read the one value before: 152.75 kN.
    {
        b.Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.TaglioMuratura(1).Tau0 = 2.0f; });
        const auto sez = SezionePM({{6000, -16000, 0, 100000}});
        b.Soll.Inviluppo = {sez, sez};
        std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
        VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 100);
        AttesoPM(pezzo.data(), MurNtc::TD0 + 9, 15275.252316519465, "Vt su fv0");
    }
    // Without the switch the diagonal cracking is not checked and does not
    // count.
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 0;
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    pezzo[MurNtc::TD0] = 9;
    const auto sez = SezionePM({{10000, -16000, 0, 100000}});
    b.Soll.Inviluppo = {sez, sez};
    EXPECT_TRUE(VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 100));
    EXPECT_EQ(pezzo[MurNtc::TD0], 0);
}

// A pier that no combination loads in shear passes its shear checks with
// code 6 ("Verifica riuscita in quanto il taglio agente è nullo"): neither
// its outcome, nor its reasons, nor the results window call that a failure.
TEST(PareteMuratura, TaglioNulloSuperaLeVerificheATaglio)
{
    TBancoPM b(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    b.Parete->H = 120;
    b.Parete->Spess = 40;
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
    const auto sez = SezionePM({{0, -16000, 0, 100000}});
    b.Soll.Inviluppo = {sez, sez};
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    const bool ok = VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 100);
    const uint8_t* p = pezzo.data();
    for (std::size_t r : {MurNtc::TS0, MurNtc::TS1, MurNtc::TD0, MurNtc::TD1})
        EXPECT_EQ(p[r], checkdata::CodMuraturaTaglioNullo) << r;
    EXPECT_TRUE(ok);
    EXPECT_TRUE(checkdata::EsitoVerificaMuraturaNtc(p));
    for (const auto& m : b.Messaggi)
        EXPECT_EQ(m.find("taglio"), std::string::npos) << m;
    // A pier that fails keeps failing with the same codes beside it.
    pezzo[MurNtc::PF0] = 1;
    EXPECT_FALSE(checkdata::EsitoVerificaMuraturaNtc(p));
    // The older rules' record reads its sliding codes the same way.
    uint8_t dm05[MurDM05::Pezzo] = {};
    dm05[MurDM05::TS0] = dm05[MurDM05::TS1] = checkdata::CodMuraturaTaglioNullo;
    EXPECT_TRUE(checkdata::EsitoVerificaMuraturaCodici(dm05));
    dm05[MurDM05::TS0] = 5;
    EXPECT_FALSE(checkdata::EsitoVerificaMuraturaCodici(dm05));
}

// The older rules: in-plane checks and, with the preference, the lateral
// check of each end under 1.4 G + 1.5 Q (Phi of Tab. 4.5.III, NRd = Phi t L fd).
TEST(PareteMuratura, RegoleDM05ConESenzaVerificaLaterale)
{
    for (bool ec6 : {false, true}) {
        SCOPED_TRACE(ec6);
        TBancoPM b;
        b.Modello.ModificaDatiGenerali(
            [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Norm2; });
        b.Parete->Normativa = vantor::TNormativa::Norm2;
        b.Pref->Slu.PareteMur.VerEC6 = ec6;
        ForzeMaschioPM(b, MaschiPM[1]);
        // Permanent (position 1) and variable (2) loads at the two ends
        // (value 3 the axial force, 4 the out-of-plane moment).
        ASSERT_EQ(b.Modello.DatiGenModello.getPosAzione(1), 1);
        ASSERT_EQ(b.Modello.DatiGenModello.getPosAzione(2), 2);
        b.Soll.Condizioni[1] = {{{0, 0, 0, -15000, 60000, 0, 0}, {0, 0, 0, -13000, -45000, 0, 0}}};
        b.Soll.Condizioni[2] = {{{0, 0, 0, -4000, 20000, 0, 0}, {0, 0, 0, -3500, -15000, 0, 0}}};
        std::vector<uint8_t> pezzo(MurDM05::Pezzo, 0);
        const bool ok = VerificaMaschioMuraturaDM05(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
        const uint8_t* p = pezzo.data();
        // In-plane values as the current rules (same formulas, gamma of the material).
        AttesoPM(p, MurDM05::PF0 + 13, 22754.901960784307, "Mrd");
        AttesoPM(p, MurDM05::TS0 + 17, 10740.909090909092, "Vrd");
        if (!ec6) {
            for (std::size_t i = MurDM05::CL1; i < MurDM05::Pezzo; ++i)
                ASSERT_EQ(pezzo[i], 0);
            EXPECT_TRUE(ok);
            continue;
        }
        // maschi_muratura.py, lateral(): section 0 N = -27000, M = 114000 daN cm,
        // m = 0.8444, lambda 10; section 1 N = -23450, M = -85500, m = 0.7292.
        AttesoPM(p, MurDM05::CL0 + 1, -27000, "N combinato");
        AttesoPM(p, MurDM05::CL0 + 5, -27000, "valore 2 combinato");
        AttesoPM(p, MurDM05::CL0 + 9, 1140.0, "M combinato daN m");
        AttesoPM(p, MurDM05::CL0 + 13, 0.4997777740160624, "Phi");
        AttesoPM(p, MurDM05::CL0 + 17, 74966.66610240935, "NRd");
        AttesoPM(p, MurDM05::CL0 + 21, 2.776543188978124, "NRd/N");
        AttesoPM(p, MurDM05::CL1 + 9, -855.0, "M combinato daN m");
        AttesoPM(p, MurDM05::CL1 + 13, 0.536652454308101, "Phi");
        AttesoPM(p, MurDM05::CL1 + 17, 80497.86814621516, "NRd");
        EXPECT_EQ(p[MurDM05::CL0], 0);
        EXPECT_TRUE(ok);
    }
}

// A pier of zero length, zero thickness or a material without strength:
// its own code and Italian message, the pier failed, no NaN in the block.
TEST(PareteMuratura, MaschiDegeneri)
{
    struct TCaso {
        float L, t, fk;
        uint8_t codice;
    };
    for (const TCaso c : {TCaso{0, 30, 40, CodMaschioGeometriaNulla}, TCaso{250, 0, 40, CodMaschioGeometriaNulla},
                          TCaso{250, 30, 0, CodMaschioMaterialeNullo}}) {
        for (int regola : {6, 2, -1}) {
            TBancoPM b;
            b.Modello.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
                e.Generico(vantor2::TTipoMateriale::Muratura, 1).fk = c.fk;
            });
            b.Parete->Spess = c.t;
            b.Parete->Normativa = static_cast<vantor::TNormativa>(static_cast<uint8_t>(regola < 0 ? 6 : regola));
            ForzeMaschioPM(b, MaschiPM[1]);
            std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0xAB);
            bool ok = true;
            if (regola == 6) {
                ok = VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), c.L);
                EXPECT_EQ(pezzo[MurNtc::PF0], c.codice);
                for (std::size_t o = 1; o + 4 <= MurNtc::Blocco; ++o)
                    ASSERT_FALSE(std::isnan(SinglePM(pezzo.data(), o)));
            } else if (regola == 2) {
                ok = VerificaMaschioMuraturaDM05(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), c.L);
                EXPECT_EQ(pezzo[MurDM05::PF0], c.codice);
            } else {
                ok = VerificaMaschioMuraturaArmata(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), c.L);
                EXPECT_EQ(pezzo[MurArm::CodArmatura], c.codice);
            }
            EXPECT_FALSE(ok);
            ASSERT_EQ(b.Messaggi.size(), 1u);
            EXPECT_NE(b.Messaggi[0].find(TestoCodiceMaschioMuratura(c.codice)), std::string::npos);
            EXPECT_EQ(b.Soll.chiamate, 0);
        }
    }
    EXPECT_EQ(TestoCodiceMaschioMuratura(CodMaschioGeometriaNulla),
              "Lunghezza o spessore del maschio nulli: verifica non eseguibile.");
}

// A reinforced masonry pier 250 x 30 (maschio_muratura_armata.py): the
// vertical bars grow to two phi 14 per end row, the four bending checks
// match a closed-form integration of the section, the bed joints get
// 2 phi 8 every 57 cm and the shear case of the lower axial force governs.
TEST(PareteMuratura, MaschioMuraturaArmata)
{
    TBancoPM b;
    b.Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& g = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        g.fk = 60;
        g.fk2 = 3;
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    b.Parete->TipoMuratura = checkdata::TMuratura_Arm;
    b.Pref->Slu.PareteMurArm.BloccoLung = 30;
    b.Pref->Slu.PareteMurArm.BloccoAlt = 19;
    b.Pref->Slu.PareteMurArm.TipoDispArm = 1;
    uint8_t* piano = b.Pref->Piano[1].b;
    piano[1245] = 6;  // reinforced masonry: horizontal bars phi 6 .. 8
    piano[1246] = 8;
    piano[1247] = 1;
    piano[1248] = 12; // vertical bars phi 12 .. 16, steel 1
    piano[1249] = 16;
    piano[1251] = 1;
    // The concrete-wall block of the same storey holds other bars and a
    // steel the materials do not have: reading it would give other bars
    // (phi 20 .. 24 vertical) or stop on the steel number.
    piano[831] = 10, piano[832] = 12, piano[835] = 7;
    piano[836] = 20, piano[837] = 24, piano[840] = 7;
    b.Soll.Inviluppo = {SezionePM({{20000, -40000, 60000, 5.0e6}, {-15000, -25000, -40000, -4.0e6}}),
                        SezionePM({{18000, -38000, 50000, 3.0e6}, {-14000, -23000, -30000, -2.5e6}})};
    std::vector<uint8_t> pezzo(MurArm::Pezzo, 0);
    EXPECT_TRUE(VerificaMaschioMuraturaArmata(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250));
    const uint8_t* p = pezzo.data();
    EXPECT_EQ(p[SezParete::Codice], 0);
    EXPECT_EQ(p[SezParete::Barre1], 2);
    EXPECT_EQ(p[SezParete::Fi1], 14);
    EXPECT_EQ(p[SezParete::Righe1], 2);
    AttesoPM(p, SezParete::AreaTot, 6.157521601035993, "area");
    // MRd in daN m and the neutral axis of the four checks.
    const double mrd[4] = {67968.7825844, 55412.3645329, 6579.34269308, 5656.48507941};
    const double asse[4] = {55.3008997488, 35.1236729956, 9.43545383214, 7.87803483746};
    const double Mact[4] = {50000, 50000, 600, 600};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t o = SezParete::Verifica * k;
        EXPECT_NEAR(SinglePM(p, o + SezParete::MRd), mrd[k], 1e-6 * mrd[k]) << k;
        EXPECT_NEAR(SinglePM(p, o + SezParete::Asse), asse[k], 1e-4 * asse[k]) << k;
        AttesoPM(p, o + SezParete::M, Mact[k], "M daN m");
        AttesoPM(p, o + SezParete::Coeff, mrd[k] / Mact[k], "MRd/M");
    }
    EXPECT_EQ(p[MurArm::CodArmatura], 0);
    AttesoPM(p, MurArm::N, -25000, "N case B");
    AttesoPM(p, MurArm::V, 20000, "V");
    EXPECT_EQ(p[MurArm::Diametro], 8);
    AttesoPM(p, MurArm::Passo, 57, "spacing");
    EXPECT_EQ(p[MurArm::BarreStrato], 2);
    EXPECT_EQ(p[MurArm::Strati], 5);
    EXPECT_NEAR(SinglePM(p, MurArm::fvd), 4.551279929159074, 2e-5);
    EXPECT_NEAR(SinglePM(p, MurArm::Vres), 23567.170203528818, 0.5);
    EXPECT_NEAR(SinglePM(p, MurArm::Coeff), 1.1783585101764409, 2e-5);
    // The largest horizontal diameter below the least: code 14, no shear design.
    piano[1246] = 4;
    std::vector<uint8_t> altro(MurArm::Pezzo, 0);
    EXPECT_FALSE(VerificaMaschioMuraturaArmata(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, altro.data(), 250));
    EXPECT_EQ(altro[MurArm::CodArmatura], 14);
    EXPECT_EQ(SinglePM(altro.data(), MurArm::Vres), 0.0f);
    // Allowable stresses: the materials hold no allowable values; the pier
    // fails with a message instead of passing unchecked.
    b.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.MetodoVerifica = 1; });
    EXPECT_FALSE(VerificaMaschioMuraturaArmata(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, altro.data(), 250));
    EXPECT_EQ(altro[SezParete::Codice], 5);
    ASSERT_EQ(b.Messaggi.size(), 1u);
    EXPECT_NE(b.Messaggi[0].find("tensioni ammissibili non disponibile"), std::string::npos);
}

// The wall entry: one pier over the model wall's length, the pier check
// chosen by the masonry kind and the code byte, the outcome set; a wall
// missing from the solver model fails with its message; under an
// assessment that does not admit masonry walls nothing is touched.
TEST(PareteMuratura, IngressoParete)
{
    TBancoPM b;
    b.Modello.AggiungiFiloFisso(0, 0);
    b.Modello.AggiungiFiloFisso(250, 0);
    b.Modello.ImpostaPiano(1, "Piano 1", 300);
    const int n = b.Modello.InserisciMuro(1, 2, 1, 30, 4, 1);
    b.Modello.Muri.setIndiceSef(n, 1, 7);
    b.Parete->Elem.SettaLen(1);
    b.Parete->Elem.Id[1] = {b.Modello.Muri.getIdGlobale(1, n), 1, n};
    ForzeMaschioPM(b, MaschiPM[1]);
    struct TCaso {
        uint8_t tipo, norma;
        int chiamate; // force requests: envelope and first combination for the current rules
    };
    // The storey's bars of reinforced masonry (a steel number outside 1..10
    // would stop the check with a range error).
    uint8_t* piano = b.Pref->Piano[1].b;
    piano[1245] = 6;
    piano[1246] = 8;
    piano[1248] = 12;
    piano[1249] = 16;
    piano[1251] = 1;
    b.Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.AcciaioArm(1) = vantor2::AcciaioB450C(); });
    b.Pref->Slu.PareteMurArm.BloccoLung = 30;
    b.Pref->Slu.PareteMurArm.BloccoAlt = 19;
    b.Pref->Slu.PareteMurArm.TipoDispArm = 1;
    for (const TCaso c : {TCaso{checkdata::TMuratura_Norm, 6, 2}, TCaso{checkdata::TMuratura_Norm, 5, 2},
                          TCaso{checkdata::TMuratura_Norm, 2, 1}, TCaso{checkdata::TMuratura_Norm, 0, 0},
                          TCaso{checkdata::TMuratura_Norm, 7, 0}, TCaso{checkdata::TMuratura_Arm, 0, 1}}) {
        SCOPED_TRACE(int(c.norma));
        b.Soll.chiamate = 0;
        b.Parete->TipoMuratura = c.tipo;
        b.Parete->Normativa = static_cast<vantor::TNormativa>(c.norma);
        b.Parete->EsitoVerifica = checkdata::EV_None;
        b.Parete->VerMurDM08.Azzera();
        const bool ok = VerificaPareteMuratura(b.C, *b.Parete, corlin::TV_SLV, &b.Messaggi);
        EXPECT_EQ(b.Parete->NumPezzi, 1);
        EXPECT_FLOAT_EQ(b.Parete->Luci.Get<float>(0), 250.0f);
        EXPECT_EQ(b.Soll.chiamate, c.chiamate);
        EXPECT_EQ(b.Parete->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        if (c.chiamate == 0) {
            EXPECT_TRUE(ok);
        }
        if (c.tipo == checkdata::TMuratura_Norm && (c.norma == 5 || c.norma == 6)) {
            EXPECT_EQ(b.Parete->VerMurDM08.Get<uint8_t>(0), 1);
        }
    }
    // Not in the solver model.
    b.Modello.Muri.setIndiceSef(n, 1, 0);
    b.Parete->TipoMuratura = checkdata::TMuratura_Norm;
    b.Parete->Normativa = vantor::TNormativa::DM2018;
    EXPECT_FALSE(VerificaPareteMuratura(b.C, *b.Parete, corlin::TV_SLV, &b.Messaggi));
    EXPECT_EQ(b.Parete->EsitoVerifica, checkdata::EV_KO);
    ASSERT_FALSE(b.Messaggi.empty());
    EXPECT_NE(b.Messaggi.back().find("parete assente nel modello di calcolo"), std::string::npos);
    // An assessment without masonry walls: false, the record as it was.
    b.Modello.Muri.setIndiceSef(n, 1, 7);
    b.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    b.C.PreferenzePGA.VerificaPareteMuratura = 0;
    b.Parete->EsitoVerifica = checkdata::EV_OKNOGRAF;
    b.Parete->NumPezzi = 3;
    b.Soll.chiamate = 0;
    EXPECT_FALSE(VerificaPareteMuratura(b.C, *b.Parete, corlin::TV_SLV, &b.Messaggi));
    EXPECT_EQ(b.Parete->EsitoVerifica, checkdata::EV_OKNOGRAF);
    EXPECT_EQ(b.Parete->NumPezzi, 3);
    EXPECT_EQ(b.Soll.chiamate, 0);
}

// An assessment run after an ordinary one leaves the vertical-load results
// of the ordinary run as they were: their moments are not divided again.
TEST(PareteMuratura, ValutazioneDopoCorsaOrdinaria)
{
    TBancoPM b;
    ForzeMaschioPM(b, MaschiPM[1]);
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    AttesoPM(pezzo.data(), MurNtc::CV0 + 8, 805.0, "M daN m");
    b.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 250);
    AttesoPM(pezzo.data(), MurNtc::CV0 + 8, 805.0, "M daN m");
    AttesoPM(pezzo.data(), MurNtc::CV1 + 8, -975.0, "M daN m");
    // The older rules: the lateral results keep their values, codes zeroed.
    b.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
        d.Codici.Normativa = vantor::TNormativa::Norm2;
    });
    b.Pref->Slu.PareteMur.VerEC6 = true;
    b.Soll.Condizioni[1] = {{{0, 0, 0, -15000, 60000, 0, 0}, {0, 0, 0, -13000, -45000, 0, 0}}};
    std::vector<uint8_t> vecchio(MurDM05::Pezzo, 0);
    VerificaMaschioMuraturaDM05(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, vecchio.data(), 250);
    const float M3 = SinglePM(vecchio.data(), MurDM05::CL0 + 9);
    AttesoPM(vecchio.data(), MurDM05::CL0 + 9, 1.4 * 60000 / 100, "M daN m");
    b.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    VerificaMaschioMuraturaDM05(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, vecchio.data(), 250);
    EXPECT_EQ(SinglePM(vecchio.data(), MurDM05::CL0 + 9), M3);
    EXPECT_EQ(vecchio[MurDM05::CL0], 0);
}

// A pier of a wall with openings takes its forces from its own strip of the
// wall's plate group, never from the whole wall, and its diagonal cracking
// from its own height between the openings (maschi_aperture_muratura.py:
// l 100, h0 140, N -12000, V 5000, M 300000 daN cm at its foot).
TEST(PareteMuratura, MaschioTraAperture)
{
    TBancoPM b(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    b.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
    const auto sez = SezionePM({{5000, -12000, 0, 300000}});
    b.Soll.Inviluppo = {sez, sez};
    const TPezzoMaschio strip{{0, 0, 0}, {800, 0, 0}, 270, 370, 90, 230, false};
    b.W.Pezzo = &strip;
    b.W.AltezzaMaschio = 140;
    std::vector<uint8_t> pezzo(MurNtc::Pezzo, 0);
    VerificaMaschioMuraturaDM08(b.C, *b.Parete, b.W, corlin::TV_SLV, 1, pezzo.data(), 100);
    EXPECT_EQ(b.Soll.chiamate, 0) << "the whole wall's forces were read";
    ASSERT_GE(b.Soll.chiamatePezzi, 1);
    for (const auto& q : b.Soll.PezziChiesti) {
        EXPECT_EQ(q.Da, 270);
        EXPECT_EQ(q.A, 370);
        EXPECT_EQ(q.ZBase, 90);
        EXPECT_EQ(q.ZTesta, 230);
        EXPECT_FALSE(q.Trave);
    }
    const uint8_t* p = pezzo.data();
    for (std::size_t r : {MurNtc::TD0, MurNtc::TD1}) {
        // b = 140 / 100 = 1.4 (the storey's 300 cm gave 1.5: 5744.56 daN).
        EXPECT_EQ(p[r], 0);
        AttesoPM(p, r + 9, 6154.88854986, "Vt");
        AttesoPM(p, r + 13, 1.23097770997, "Vt/V");
    }
    for (std::size_t r : {MurNtc::PF0, MurNtc::PF1}) {
        AttesoPM(p, r + 13, 4588.235294117647, "Mrd");
        AttesoPM(p, r + 17, 1.5294117647058822, "Mrd/M");
    }
    for (std::size_t r : {MurNtc::TS0, MurNtc::TS1}) {
        EXPECT_EQ(p[r], 5);
        AttesoPM(p, r + 13, 0.75, "l'/l");
        AttesoPM(p, r + 17, 4650.0, "Vt");
        AttesoPM(p, r + 21, 0.93, "Vt/V");
    }
    // A pier without a strip (a wall without openings) still reads its
    // plate group and the storey's height: b = 1.5.
    TBancoPM u(2, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    u.C.PreferenzePGA.PareteMur_VerTaglDiag = 1;
    u.Soll.Inviluppo = {sez, sez};
    VerificaMaschioMuraturaDM08(u.C, *u.Parete, u.W, corlin::TV_SLV, 1, pezzo.data(), 100);
    EXPECT_EQ(u.Soll.chiamatePezzi, 0);
    EXPECT_GE(u.Soll.chiamate, 1);
    AttesoPM(p, MurNtc::TD0 + 9, 5744.56264654, "Vt");
}
