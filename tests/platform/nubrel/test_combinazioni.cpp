// Combination coefficients checked by hand against NTC 2018 tables 2.5.I and
// 2.6.I, eq. 2.5.1 and 2.5.5, §7.3.5, and EN 1990 table A1.2(B).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/DefaultModello.h"
#include "platform/vantor/Errori.h"

using namespace nubrel;

namespace {

// Positions of the conditions under NTC 2018 with a seismic site and two
// user actions (wind, snow): G1, G2, Q, Tx, Ty, Ex, Ey, wind, snow.
enum Pos { pG1 = 1, pG2, pQ, pTx, pTy, pEx, pEy, pW, pS };

TDatiGen Modello()
{
    TDatiGen d;
    ImpostaDefaultDatiGenerali(d.StrutturaDatiGenerali, false);
    auto& s = d.StrutturaDatiGenerali;
    s.Sito.ZonaSismica = 1;
    s.NumPiani = 2;
    s.DestinazioniUso[1] = {1, 0.7f, 0.5f, 0.3f}; // cat. A
    s.DestinazioniUso[2] = {5, 1.0f, 0.9f, 0.8f}; // cat. E
    s.Azioni.NumAzioniUtente = 2;
    s.Azioni.Nomi[1] = "Vento";
    s.Azioni.Tipi[1] = 4;
    s.Azioni.Nomi[2] = "Neve";
    s.Azioni.Tipi[2] = 5;
    return d;
}

struct Caso {
    int tipo, gruppo, piano, comb, azione;
    float atteso;
};

} // namespace

TEST(Combinazioni, PosizioniDelleAzioni)
{
    const auto d = Modello();
    EXPECT_EQ(d.getPosAzione(1), pG1);
    EXPECT_EQ(d.getPosAzione(2), pQ);
    EXPECT_EQ(d.getPosAzione(14), pG2);
    EXPECT_EQ(d.getPosAzione(3), 0); // no temperature change
    EXPECT_EQ(d.getPosAzione(7), pTx);
    EXPECT_EQ(d.getPosAzione(8), pTy);
    EXPECT_EQ(d.getPosAzione(4), pEx);
    EXPECT_EQ(d.getPosAzione(5), pEy);
    EXPECT_EQ(d.getPosAzione(9), pW);
}

TEST(Combinazioni, CoefficientiNTC2018)
{
    const auto d = Modello();
    const std::vector<Caso> casi = {
        // Fundamental, imposed loads leading (storey 1, cat. A ψ0 0.7).
        {0, 0, 1, 1, pG1, 1.3f}, {0, 0, 1, 1, pG2, 1.5f}, {0, 0, 1, 1, pQ, 1.5f},
        {0, 0, 1, 1, pW, 0.9f}, {0, 0, 1, 1, pS, 0.75f}, {0, 0, 1, 1, pEx, 0.0f},
        // Wind leading, snow leading, permanent only.
        {0, 0, 1, 2, pQ, 1.05f}, {0, 0, 1, 2, pW, 1.5f}, {0, 0, 1, 2, pS, 0.75f},
        {0, 0, 1, 3, pW, 0.9f}, {0, 0, 1, 3, pS, 1.5f},
        {0, 0, 1, 5, pG1, 1.3f}, {0, 0, 1, 5, pQ, 0.0f}, {0, 0, 1, 5, pW, 0.0f},
        // Foundations, set A2.
        {0, 5, 1, 1, pG1, 1.0f}, {0, 5, 1, 1, pG2, 1.3f}, {0, 5, 1, 1, pQ, 1.3f}, {0, 5, 1, 1, pW, 0.78f},
        // Foundations, set A1, as the structure.
        {0, 4, 1, 1, pG2, 1.5f},
        // Seismic, X leading: G + ψ2 Q + Ex + 0.3 Ey, torsion with its direction.
        {0, 0, 1, 6, pG1, 1.0f}, {0, 0, 1, 6, pG2, 1.0f}, {0, 0, 1, 6, pQ, 0.3f}, {0, 0, 1, 6, pW, 0.0f},
        {0, 0, 1, 6, pS, 0.0f}, {0, 0, 1, 6, pEx, 1.0f}, {0, 0, 1, 6, pEy, 0.3f}, {0, 0, 1, 6, pTx, 1.0f},
        {0, 0, 1, 6, pTy, 0.3f},
        // Y leading.
        {0, 0, 1, 7, pEx, 0.3f}, {0, 0, 1, 7, pEy, 1.0f}, {0, 0, 1, 7, pTy, 1.0f},
        // Storage storey (cat. E): ψ0 1.0, ψ2 0.8.
        {0, 0, 2, 2, pQ, 1.5f}, {0, 0, 2, 6, pQ, 0.8f},
        // Damage limit state: the seismic combinations alone.
        {1, 0, 1, 1, pEx, 1.0f}, {1, 0, 1, 1, pQ, 0.3f}, {1, 0, 1, 2, pEy, 1.0f},
        // Characteristic, frequent, quasi-permanent.
        {2, 0, 1, 1, pG1, 1.0f}, {2, 0, 1, 1, pQ, 1.0f}, {2, 0, 1, 1, pW, 0.6f}, {2, 0, 1, 1, pS, 0.5f},
        {3, 0, 1, 1, pQ, 0.5f}, {3, 0, 1, 1, pW, 0.0f}, {3, 0, 1, 2, pW, 0.2f}, {3, 0, 1, 2, pQ, 0.3f},
        {3, 0, 1, 3, pS, 0.2f},
        {4, 0, 1, 1, pG2, 1.0f}, {4, 0, 1, 1, pQ, 0.3f}, {4, 0, 1, 1, pS, 0.0f},
        // Allowable stresses: all loads at their characteristic values.
        {5, 0, 1, 1, pQ, 1.0f}, {5, 0, 1, 1, pS, 1.0f}, {5, 0, 1, 1, pEx, 0.0f}, {5, 0, 1, 2, pEx, 1.0f},
    };
    TTabellaCombinazioni t1, t2;
    d.GetCombinazioni(1, t1);
    d.GetCombinazioni(2, t2);
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << "tipo " << c.tipo << " gruppo " << c.gruppo << " piano " << c.piano << " comb "
                                          << c.comb << " azione " << c.azione);
        EXPECT_NEAR(d.GetValCombinazione(c.tipo, c.gruppo, c.piano, c.comb, c.azione), c.atteso, 1e-6);
        EXPECT_NEAR((c.piano == 1 ? t1 : t2).At(c.tipo, c.gruppo, c.azione, c.comb), c.atteso, 1e-6);
    }
}

TEST(Combinazioni, NumeroCombinazioniEOpzioni)
{
    auto d = Modello();
    const std::array<int, 10> attese = {7, 2, 4, 4, 1, 3, 0, 0, 2, 2};
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(d.GetNumCombinazioniFisse(t, true, false, true), attese[static_cast<std::size_t>(t)]) << t;
    // Combinations led by the vertical component.
    EXPECT_EQ(d.GetNumCombinazioniFisse(0, true, true, true), 8);

    // Directions not simultaneous: the secondary direction drops out.
    d.StrutturaDatiGenerali.Sito.DirezioniContemporanee = 0;
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, pEy), 0.0f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, pTy), 0.0f);
    // Secondary eccentricity off: only the torsion of the secondary direction drops out.
    d.StrutturaDatiGenerali.Sito.DirezioniContemporanee = 1;
    d.StrutturaDatiGenerali.Sito.EccentricitaDirSecondaria = 0;
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, pEy), 0.3f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, pTy), 0.0f);

    // Vertical component: Z leads combination 8 and is 0.3 in the others.
    d.StrutturaDatiGenerali.Sito.ComponenteVerticale = 1;
    d.StrutturaDatiGenerali.Sito.SismaVerticaleComb = 1;
    const int pEz = d.getPosAzione(6);
    ASSERT_GT(pEz, 0);
    EXPECT_EQ(d.GetNumCombinazioniFisse(0), 8);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 8, pEz), 1.0f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 8, d.getPosAzione(4)), 0.3f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, pEz), 0.3f);

    // Snow above 1000 m: ψ0 0.7, ψ2 0.2.
    auto e = Modello();
    e.StrutturaDatiGenerali.Sito.Altitudine = 1200;
    EXPECT_FLOAT_EQ(e.GetValCombinazione(0, 0, 1, 1, pS), 1.05f);
    EXPECT_FLOAT_EQ(e.GetValCombinazione(0, 0, 1, 6, pS), 0.2f);
}

TEST(Combinazioni, EurocodiceEDM2008)
{
    auto d = Modello();
    d.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Eurocodici;
    d.StrutturaDatiGenerali.Sito.ClasseUso = 3; // γI = 1.2
    // No separate non-structural condition: G1, Q, Tx, Ty, Ex, Ey, wind, snow.
    EXPECT_EQ(d.getPosAzione(14), 0);
    const int g = d.getPosAzione(1), q = d.getPosAzione(2), ex = d.getPosAzione(4);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 1, g), 1.35f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 1, q), 1.5f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 5, 1, 1, g), 1.0f);
    // Seismic action scaled by the importance factor.
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 6, ex), 1.2f);
    EXPECT_EQ(d.GenCodCombinazione(0, 0, ex, 6, true, false, true), (TCodiciCombinazione{0, 7}));

    auto e = Modello();
    e.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::DM2008;
    EXPECT_FLOAT_EQ(e.getCoeffParziali(0, 0).G2fav, 0.0f);
    EXPECT_FLOAT_EQ(Modello().getCoeffParziali(0, 0).G2fav, 0.8f);
    EXPECT_FLOAT_EQ(e.GetValCombinazione(0, 0, 1, 1, pG2), 1.5f);
}

TEST(Combinazioni, CodiciSimbolici)
{
    const auto d = Modello();
    auto cod = [&](int tipo, int azione, int comb) { return d.GenCodCombinazione(tipo, 0, azione, comb, true, false, true); };
    EXPECT_EQ(cod(0, pG1, 1), (TCodiciCombinazione{0, 3}));
    EXPECT_EQ(cod(0, pG2, 1), (TCodiciCombinazione{0, 16}));
    EXPECT_EQ(cod(0, pQ, 1), (TCodiciCombinazione{0, 4}));
    EXPECT_EQ(cod(0, pW, 1), (TCodiciCombinazione{0, 4, 11}));
    EXPECT_EQ(cod(0, pEx, 1), (TCodiciCombinazione{0, 1}));
    EXPECT_EQ(cod(0, pG1, 6), (TCodiciCombinazione{0, 5}));
    EXPECT_EQ(cod(0, pQ, 6), (TCodiciCombinazione{0, 6, 13}));
    EXPECT_EQ(cod(0, pEx, 6), (TCodiciCombinazione{0, 2}));
    EXPECT_EQ(cod(0, pEy, 6), (TCodiciCombinazione{0, 14}));
    EXPECT_EQ(cod(3, pQ, 1), (TCodiciCombinazione{0, 12}));
    EXPECT_EQ(cod(3, pW, 1), (TCodiciCombinazione{0, 13}));
}

TEST(Combinazioni, TipiVerificaValidi)
{
    auto d = Modello();
    EXPECT_EQ(d.GetTipiVerValidi(), (std::vector<uint8_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(d.GetTipiVerValidi(true), (std::vector<uint8_t>{0, 1, 2, 3, 4, 8}));
    d.StrutturaDatiGenerali.Sito.ClasseUso = 4;
    EXPECT_EQ(d.GetTipiVerValidi(), (std::vector<uint8_t>{0, 1, 2, 3, 4, 9}));
    d.StrutturaDatiGenerali.Sito.ZonaSismica = 0;
    EXPECT_EQ(d.GetTipiVerValidi(), (std::vector<uint8_t>{0, 2, 3, 4}));
    // Without seismic actions the seismic combinations vanish.
    EXPECT_EQ(d.GetNumCombinazioniFisse(0), 5);
    EXPECT_EQ(d.GetNumCombinazioniFisse(1), 0);
    d.StrutturaDatiGenerali.Codici.MetodoVerifica = 1;
    EXPECT_EQ(d.GetTipiVerValidi(), (std::vector<uint8_t>{5}));
}

TEST(Combinazioni, CombinazioniUtenteELimiti)
{
    auto d = Modello();
    TCombinazioneUtente u;
    u.Famiglia = 0;
    u.Coefficienti = {1.0f, 1.0f, 0.5f}; // G1, G2, Q
    d.StrutturaDatiGenerali.Combinazioni.push_back(u);
    EXPECT_EQ(d.getNumCombinazioniUtente(0), 1);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 8, pQ), 0.5f);
    EXPECT_FLOAT_EQ(d.GetValCombinazione(0, 0, 1, 8, pW), 0.0f);
    TTabellaCombinazioni t;
    d.GetCombinazioni(1, t);
    EXPECT_FLOAT_EQ(t.At(0, 3, pQ, 8), 0.5f);
    EXPECT_EQ(TTabellaCombinazioni::Byte, 3840000u);
    EXPECT_EQ(t.Dati().size() * sizeof(float), TTabellaCombinazioni::Byte);

    // Out of range: no combination 9, no action 10, no check kind 10.
    EXPECT_THROW(d.GetValCombinazione(0, 0, 1, 9, pQ), vantor::EMovra);
    EXPECT_THROW(d.GetValCombinazione(0, 0, 1, 1, 10), vantor::EMovra);
    EXPECT_THROW(d.GetNumCombinazioniFisse(10), vantor::EMovra);
    EXPECT_THROW(t.At(0, 8, 1, 1), vantor::EMovra);

    // More than 200 combinations of one kind are refused with a message.
    d.StrutturaDatiGenerali.Combinazioni.assign(194, u);
    EXPECT_THROW(d.GetCombinazioni(1, t), vantor::EMovra);
}

namespace {
// The shape of the solver's envelope definition: rows from 1, combinations from 0.
struct FintoInviluppo {
    std::vector<int32_t> PosAzioni;
    int32_t NumComb = 0;
    std::vector<float> c = std::vector<float>(16 * 60 * 200, 0.0f);
    float& C(int g, int r, int k) { return c.at((static_cast<std::size_t>(g) * 60 + static_cast<std::size_t>(r)) * 200 + static_cast<std::size_t>(k)); }
};
} // namespace

TEST(Combinazioni, DefinizioniInviluppo)
{
    const auto d = Modello();
    std::array<FintoInviluppo, 10> inv;
    d.getDatiInviluppi(inv);
    EXPECT_EQ(inv[0].NumComb, 7);
    EXPECT_EQ(inv[4].NumComb, 1);
    EXPECT_EQ(inv[6].NumComb, 0);
    ASSERT_EQ(inv[0].PosAzioni.size(), 10u);
    EXPECT_EQ(inv[0].PosAzioni[0], -1);
    EXPECT_EQ(inv[0].PosAzioni[pW], pW);
    EXPECT_FLOAT_EQ(inv[0].C(0, pG1, 0), 1.3f);
    EXPECT_FLOAT_EQ(inv[0].C(5, pQ, 0), 1.3f);
    EXPECT_FLOAT_EQ(inv[0].C(0, pEy, 5), 0.3f);
    EXPECT_FLOAT_EQ(inv[0].C(8, pG1, 0), 0.0f); // groups above 7 untouched
}

TEST(Combinazioni, AzioniValidePerTipoVerifica)
{
    auto d = Modello();
    const std::vector<int> tutte{pG1, pG2, pQ, pTx, pTy, pEx, pEy, pW, pS};
    EXPECT_EQ(d.getIndiciAzioniValideTipoVerifica(0), tutte);
    // Wind and snow have ψ2 = 0: out of the seismic and quasi-permanent sets.
    EXPECT_EQ(d.getIndiciAzioniValideTipoVerifica(1), (std::vector<int>{pG1, pG2, pQ, pTx, pTy, pEx, pEy}));
    EXPECT_EQ(d.getIndiciAzioniValideTipoVerifica(4), (std::vector<int>{pG1, pG2, pQ}));
    // A user combination brings its own actions in.
    TCombinazioneUtente u;
    u.Famiglia = 4;
    u.Coefficienti.assign(9, 0.0f);
    u.Coefficienti[pW - 1] = 1.0f;
    d.StrutturaDatiGenerali.Combinazioni.push_back(u);
    EXPECT_EQ(d.getIndiciAzioniValideTipoVerifica(4), (std::vector<int>{pG1, pG2, pQ, pW}));
}
