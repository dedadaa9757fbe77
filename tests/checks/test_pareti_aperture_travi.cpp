// Lintels of walls with openings at the damage state and in service, with
// the bars their ultimate check laid, against
// riferimenti/pareti_aperture_travi.py (NTC 2018 §4.1.2.2.4, §4.1.2.2.5,
// §7.3.6.1; EN 1992-1-1 7.3.4): the laid bars' resistances at other
// forces, the lintel's service section, a row of four bars; the wall with
// a door through its check in the records of both kinds (element results
// and damage-state block; piece entries of the regular block), failures
// and forces missing reported, never passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

float SingleTrT(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// The script's door lintel: 90 x 90, 20 thick, C25/30, B450C, cover 3.
TDatiTraveAperture DatiTrT()
{
    TDatiTraveAperture d;
    d.b = 20;
    d.h = 90;
    d.Luce = 90;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.Classe = 'N';
    d.MProgetto = 8.0e5;
    return d;
}

// Forces of the pieces by family (all pieces alike): rows [1] in-plane
// shear, [3] axial force (tension positive), [5] in-plane moment; a family
// absent from the map has no rows.
class TSollFamiglieTrT : public ISollecitazioniMaschi {
public:
    struct TForze {
        double N = 0, M = 0, V = 0;
    };
    std::map<corlin::TTipoVerifica, TForze> Forze;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica tipo, bool,
                             TMatriceSollMaschio& m) override
    {
        const auto it = Forze.find(tipo);
        if (it == Forze.end()) {
            m.assign(2 * pezzi.size(), std::vector<std::vector<double>>(1, std::vector<double>(7, 0.0)));
            return;
        }
        std::vector<double> riga(7, 0.0);
        riga[1] = it->second.V;
        riga[3] = -it->second.N;
        riga[5] = it->second.M;
        m.assign(2 * pezzi.size(), std::vector<std::vector<double>>{std::vector<double>(7, 0.0), riga, riga});
    }
};

// The wall 250 x 300, 20 thick, with a door 90 x 210 at x = 80: two piers
// and the lintel over the door.
struct TPareteTrT {
    std::unique_ptr<nubrel::TInputMovra> modello = std::make_unique<nubrel::TInputMovra>();
    std::unique_ptr<checkdata::TPreferenzeVerifiche> pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollFamiglieTrT soll;
    TContestoPareti c;
    TDatiPareteCA d;
    nubrel::TMur muro;
    TPareteTrT()
    {
        c.Modello = modello.get();
        c.Preferenze = pref.get();
        c.Sollecitazioni = &soll;
        d.L = 250;
        d.t = 20;
        d.Copriferro = 3;
        d.fck = 250;
        d.fcd = 0.85 * 250 / 1.5;
        d.fyd = 4500 / 1.15;
        d.Classe = 'N';
        muro.X2 = 250;
        muro.Altezza = 300;
        muro.NumFori = 1;
        muro.Fori[1] = {80, 0, 90, 210};
        auto& s = pref->Sle.PareteCA;
        s.Rara.TensioniEse = true;
        s.Freq.Fessurazione = true;
        s.Perm.TensioniEse = true;
        s.Perm.Fessurazione = true;
        pref->Sld.EseguiResistenza = true;
        soll.Forze[corlin::TV_SLV] = {30000, 8.0e5, 5000};
        soll.Forze[corlin::TV_SLD] = {20000, 6.0e5, 3000};
        soll.Forze[corlin::TV_SLE_Rara] = {20000, 8.0e5, 0};
        soll.Forze[corlin::TV_SLE_Frequente] = {20000, 8.0e5, 0};
        soll.Forze[corlin::TV_SLE_QuasiPermanente] = {20000, 6.0e5, 0};
    }
    std::unique_ptr<checkdata::TParete> Parete(bool nuova) const
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = nuova;
        p->Mater = checkdata::MatCA;
        return p;
    }
};

bool DettoTrT(const std::vector<std::string>& msg, const std::string& a, const std::string& b)
{
    for (const auto& m : msg)
        if (m.find(a) != std::string::npos && m.find(b) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The laid bars of the script's lintel and their resistances at the
// damage-state forces: passed, bending short, shear short, forces not
// numbers, bars never laid.
TEST(PareteApertureTravi, BarrePosateAMano)
{
    const TRisultatoTraveAperture posati = VerificaTraveAperture(DatiTrT(), {8.0e5, 5000, 30000});
    ASSERT_TRUE(posati.Verificata());
    ASSERT_EQ(posati.FiLongitudinali, 12);
    ASSERT_EQ(posati.NumLongitudinali, 3);
    EXPECT_NEAR(posati.d, 85.6, 1e-9);
    EXPECT_NEAR(posati.MRd, 1022832.6, 0.5);
    EXPECT_EQ(posati.FiStaffe, 8);
    EXPECT_DOUBLE_EQ(posati.PassoStaffe, 33.0);
    EXPECT_NEAR(posati.VRd, 22959.21, 0.02);
    struct TCaso {
        const char* nome;
        double M, V;
        double SM, SV;
        uint8_t codice;
    };
    const std::vector<TCaso> casi = {
        {"passed", 6.0e5, 3000, 1.70472, 7.65307, 0},
        {"bending short", 1.2e6, 3000, 0.85236, 7.65307, CodTraveFlessione},
        {"shear short", 6.0e5, 3.0e4, 1.70472, 0.76531, CodTraveTaglio},
        {"both short", 1.2e6, 3.0e4, 0.85236, 0.76531, CodTraveFlessioneTaglio},
        {"no demand", 0, 0, 100000, 100000, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = VerificaTraveApertureArmata(DatiTrT(), posati, {c.M, c.V, 20000});
        EXPECT_NEAR(r.CoeffFlessione, c.SM, 1e-5 * c.SM);
        EXPECT_NEAR(r.CoeffTaglio, c.SV, 1e-5 * c.SV);
        EXPECT_EQ(r.Codice, c.codice);
        EXPECT_EQ(r.CodDati, 0);
        // The laid bars stay as they were.
        EXPECT_EQ(r.NumLongitudinali, 3);
        EXPECT_DOUBLE_EQ(r.MRd, posati.MRd);
        EXPECT_DOUBLE_EQ(r.PassoStaffe, 33.0);
        EXPECT_DOUBLE_EQ(r.VEdGerarchia, 0.0);
    }
    const auto nan = VerificaTraveApertureArmata(DatiTrT(), posati, {std::nan(""), 3000, 0});
    EXPECT_NE(nan.CodDati, 0);
    EXPECT_FALSE(nan.Verificata());
    EXPECT_FALSE(std::isnan(nan.CoeffFlessione));
    TRisultatoTraveAperture mai = posati;
    mai.CodDati = CodPareteCAGeometriaNulla;
    const auto r = VerificaTraveApertureArmata(DatiTrT(), mai, {6.0e5, 3000, 0});
    EXPECT_EQ(r.CodDati, CodPareteCAGeometriaNulla);
    EXPECT_FALSE(r.Verificata());
}

// The laid bars at the damage state's own axial forces
// (trave_aperture_sld_assiale.py): 200 kN of tension lowers the 3 φ12's
// MRd from the lever arm's 1 022 832.6 to the section's 281 550.6 and the
// end fails (before: the ultimate state's MRd kept, factor 1.70472); no
// axial force or 500 kN of compression leave the lever arm governing.
TEST(PareteApertureTravi, BarrePosateConSforzoNormaleSld)
{
    const TRisultatoTraveAperture posati = VerificaTraveAperture(DatiTrT(), {8.0e5, 5000, 30000});
    ASSERT_TRUE(posati.Verificata());
    ASSERT_EQ(posati.NumLongitudinali, 3);
    ASSERT_EQ(posati.FiLongitudinali, 12);
    struct TCaso {
        const char* nome;
        double N1, N2, MRd, SM;
        uint8_t codice;
    };
    const TCaso casi[] = {
        {"no axial force", 0, 0, 1022832.6, 1.70472, 0},
        {"200 kN of tension", -20000, -20000, 281550.6, 0.46925, CodTraveFlessione},
        {"tension and compression", -20000, 5000, 281550.6, 0.46925, CodTraveFlessione},
        {"500 kN of compression", 50000, 50000, 1022832.6, 1.70472, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSollTraveAperture s;
        s.M = 6.0e5;
        s.V = 3000;
        s.N1 = c.N1;
        s.N2 = c.N2;
        s.N = std::max(std::fabs(c.N1), std::fabs(c.N2));
        const auto r = VerificaTraveApertureArmata(DatiTrT(), posati, s);
        EXPECT_NEAR(r.MRd, c.MRd, 1400.0);
        EXPECT_NEAR(r.CoeffFlessione, c.SM, 2.4e-3);
        EXPECT_EQ(r.Codice, c.codice);
        EXPECT_EQ(r.NumLongitudinali, 3);
    }
    // An axial force that is not a number: a data code, never passed.
    TSollTraveAperture s;
    s.M = 6.0e5;
    s.V = 3000;
    s.N1 = std::nan("");
    const auto nan = VerificaTraveApertureArmata(DatiTrT(), posati, s);
    EXPECT_NE(nan.CodDati, 0);
    EXPECT_FALSE(nan.Verificata());
}

// The bending of a wall with openings holds from 1.0000000001 up: a lintel
// end bent to exactly its resisting moment fails, a hair less passes; its
// shear keeps the plain threshold (a factor of 1 passes).
TEST(PareteApertureTravi, FlessioneAlFattoreUnoFallisce)
{
    const TRisultatoTraveAperture posati = VerificaTraveAperture(DatiTrT(), {8.0e5, 5000, 30000});
    ASSERT_TRUE(posati.Verificata());
    struct TCaso {
        const char* nome;
        double M, V;
        uint8_t codice;
    };
    const TCaso casi[] = {
        {"bending at exactly 1", posati.MRd, 3000, CodTraveFlessione},
        {"bending 1e-9 above 1", posati.MRd / (1 + 1e-9), 3000, 0},
        {"shear at exactly 1", 6.0e5, posati.VRd, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = VerificaTraveApertureArmata(DatiTrT(), posati, {c.M, c.V, 20000});
        EXPECT_EQ(r.Codice, c.codice);
    }
}

// The lintel end's service section and its stresses and crack widths;
// a row of four bars (the routine's scaling to its two bars a row).
TEST(PareteApertureTravi, SezioneEsercizioAMano)
{
    const TRisultatoTraveAperture posati = VerificaTraveAperture(DatiTrT(), {8.0e5, 5000, 30000});
    const TSezioneEsercizioMaschio s = SezioneEsercizioTraveAperture(90, 20, posati);
    EXPECT_DOUBLE_EQ(s.L, 90.0);
    EXPECT_DOUBLE_EQ(s.t, 20.0);
    EXPECT_EQ(s.Fi, 12);
    EXPECT_EQ(s.BarreRiga, 3);
    ASSERT_EQ(s.Posizioni.size(), 2u);
    EXPECT_NEAR(s.Posizioni[0], 4.4, 1e-9);
    EXPECT_NEAR(s.Posizioni[1], 85.6, 1e-9);
    EXPECT_NEAR(s.c, 3.8, 1e-9);
    TLimitiEsercizioAperture lim = LimitiEsercizioAperture(nullptr, 250, 4500, 0, 0);
    lim.SigmaCLim = {150, 0, 112.5};
    lim.SigmaSLim = {3600, 0, 0};
    lim.WkLim = {0, 0.4, 0.3};
    struct TCaso {
        std::size_t k;
        double N, M;
        double x, sc, ss, wk, S;
    };
    // The script: rare, frequent, quasi-permanent.
    const TCaso casi[] = {
        {0, 20000, 8.0e5, 43.1829, 46.7786, 689.2370, 0, 3.20659},
        {1, 20000, 8.0e5, 43.1829, 46.7786, 689.2370, 0.05407, 7.39842},
        {2, 20000, 6.0e5, 57.0638, 33.7748, 253.3488, 0.01985, 3.33088},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.k);
        const auto r = VerificaEsercizioMaschioAperture(s, lim, c.k, {{0, c.N, c.M, 0}});
        ASSERT_TRUE(r.Eseguita);
        ASSERT_TRUE(r.R.T.Valida);
        EXPECT_NEAR(r.R.T.x, c.x, 2e-4 * c.x);
        EXPECT_NEAR(r.R.T.SigmaC, c.sc, 2e-4 * c.sc);
        EXPECT_NEAR(r.R.T.SigmaS, c.ss, 2e-4 * c.ss);
        if (c.wk > 0) {
            EXPECT_NEAR(r.R.F.wk, c.wk, 5e-4 * c.wk);
        }
        EXPECT_NEAR(lim.Tensioni(c.k) ? r.R.CoeffTensioni : r.R.CoeffFessure, c.S, 5e-4 * c.S);
        EXPECT_TRUE(r.Verificata());
    }
    // Four bars a row, 60 x 25, rows at 5 and 55: the script's x 16.3551,
    // σc 99.3559, σs 3521.4657, wk 0.39188 mm (the routine took a quarter
    // of the steel before: σs 13432.03, wk 3.55 mm).
    TSezioneEsercizioMaschio q;
    q.L = 60;
    q.t = 25;
    q.c = 4.3;
    q.Fi = 14;
    q.BarreRiga = 4;
    q.Posizioni = {5, 55};
    auto lq = lim;
    lq.WkLim[0] = 0.4;
    const auto r = VerificaEsercizioMaschioAperture(q, lq, 0, {{0, 5000, 1.2e6, 0}});
    ASSERT_TRUE(r.R.T.Valida);
    EXPECT_NEAR(r.R.T.x, 16.3551, 2e-4 * 16.3551);
    EXPECT_NEAR(r.R.T.SigmaC, 99.3559, 2e-4 * 99.3559);
    EXPECT_NEAR(r.R.T.SigmaS, 3521.4657, 2e-4 * 3521.4657);
    EXPECT_NEAR(r.R.F.wk, 0.39188, 5e-4 * 0.39188);
    // Sections that cannot carry a service check are not passed.
    TRisultatoTraveAperture senza = posati;
    senza.d = 0;
    const auto sv = SezioneEsercizioTraveAperture(90, 20, senza);
    EXPECT_TRUE(sv.Posizioni.empty());
    EXPECT_FALSE(VerificaEsercizioMaschioAperture(sv, lim, 0, {{0, 20000, 8.0e5, 0}}).Verificata());
}

// The wall with a door, newer kind: the lintel ends' service blocks, flags
// and codes beside their ultimate results; the damage-state block's
// lintel entries; a damage-state bending failure; forces missing.
TEST(PareteApertureTravi, PareteConPortaElementi)
{
    namespace E = ElemPareteCA;
    namespace X = EsercizioMaschioAperture;
    namespace T = PezzoTraveAperture;
    TPareteTrT w;
    auto p = w.Parete(true);
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_TRUE(VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, &msg, &ris));
    ASSERT_EQ(ris.Travi.size(), 2u);
    ASSERT_EQ(ris.EsercizioTravi.size(), 2u);
    ASSERT_EQ(ris.SldTravi.size(), 2u);
    const auto& dop = p->New_Slu.DatiVer.DOP;
    ASSERT_EQ(dop.size(), 6u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ris.Travi[k].NumLongitudinali, 3);
        const uint8_t* el = dop[4 + k].data();
        EXPECT_EQ(el[T::Tipo], T::MarcaTrave);
        EXPECT_EQ(el[E::Effettuate + E::EffTens + 0], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 1], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffTens + 2], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 2], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffSld], 1);
        const uint8_t* t = el + E::TE_R;
        EXPECT_FLOAT_EQ(SingleTrT(t, 0), -20000.0f);
        EXPECT_FLOAT_EQ(SingleTrT(t, 4), 8.0e5f);
        EXPECT_NEAR(SingleTrT(t, 24), 46.7786, 2e-4 * 46.7786);
        EXPECT_NEAR(SingleTrT(t, 20), 689.2370, 2e-4 * 689.2370);
        EXPECT_NEAR(SingleTrT(t, 28), 3.20659, 5e-4 * 3.20659);
        EXPECT_NEAR(SingleTrT(el + E::Fess_F, 16), 0.05407, 5e-4 * 0.05407);
        EXPECT_NEAR(SingleTrT(el + E::TE_QP, 24), 33.7748, 2e-4 * 33.7748);
        EXPECT_NEAR(SingleTrT(el + E::Fess_QP, 16), 0.01985, 5e-4 * 0.01985);
        EXPECT_EQ(el[X::Base + X::StatoSld], X::Chiesta | X::Fatta);
        EXPECT_EQ(el[X::Base + X::CodSld], 0);
        EXPECT_TRUE(dop[4 + k].Verificato());
        // The damage-state block: the lintel end with its laid bars.
        const uint8_t* s = p->New_Sld.DatiVer.DOP[4 + k].data();
        EXPECT_EQ(s[T::Tipo], T::MarcaTrave);
        EXPECT_FLOAT_EQ(SingleTrT(s, T::MEd), 6.0e5f);
        EXPECT_NEAR(SingleTrT(s, T::CoeffFless), 1.70472, 1e-5 * 1.70472);
        EXPECT_NEAR(SingleTrT(s, T::CoeffTaglio), 7.65307, 1e-5 * 7.65307);
        EXPECT_EQ(s[T::NumLong], 3);
        EXPECT_TRUE(p->New_Sld.DatiVer.DOP[4 + k].Verificato());
    }
    EXPECT_TRUE(p->New_Sld.DatiVer.EsitoGen);
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
    // The result window of the lintel: its service checks at each end and
    // its damage state beside the ultimate one.
    {
        TNormaRisultati n;
        n.Normativa = vantor::TNormativa::DM2018;
        const auto r = RisultatiPareteRegolareCA(*p, n, 2);
        const int wk = r.Percorso("Sle - Estremo sinistro/Fessurazione/Frequente/Wk [mm]");
        ASSERT_GE(wk, 0);
        EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(wk)].Valore), 0.05, 0.006);
        EXPECT_GE(r.Percorso("Sle - Estremo destro/Stato limite di limitazione delle tensioni/Caratteristica/S"), 0);
        const int sld = r.Percorso("Sld/Estremo sinistro/Flessione/S");
        ASSERT_GE(sld, 0);
        EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(sld)].Valore), 1.70, 0.006);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(sld)].Esito, 0);
    }

    // The damage-state moment over the laid bars' resistance: the lintel
    // fails there and in its ultimate result, and says so.
    {
        TPareteTrT w2;
        w2.soll.Forze[corlin::TV_SLD] = {20000, 1.2e6, 3000};
        auto p2 = w2.Parete(true);
        std::vector<std::string> msg2;
        TRisultatoPareteAperture r2;
        EXPECT_FALSE(VerificaPareteCAAperture(w2.c, *p2, w2.muro, w2.d, 1, corlin::TV_SLV, &msg2, &r2));
        const uint8_t* s = p2->New_Sld.DatiVer.DOP[4].data();
        EXPECT_EQ(s[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodFlessione], CodTraveFlessione);
        EXPECT_NEAR(SingleTrT(s, T::CoeffFless), 0.85236, 1e-5 * 0.85236);
        EXPECT_FALSE(p2->New_Sld.DatiVer.DOP[4].Verificato());
        EXPECT_FALSE(p2->New_Sld.DatiVer.EsitoGen);
        const uint8_t* el = p2->New_Slu.DatiVer.DOP[4].data();
        EXPECT_EQ(el[X::Base + X::CodSld], CodMaschioSld);
        EXPECT_EQ(el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::Sld], CodMaschioSld);
        EXPECT_FALSE(p2->New_Slu.DatiVer.DOP[4].Verificato());
        EXPECT_EQ(p2->EsitoVerifica, checkdata::EV_KO);
        EXPECT_TRUE(DettoTrT(msg2, "architrave sopra l'apertura 1", "(S.L.D.)"));
    }
    // No damage-state and no quasi-permanent combinations: the lintel's
    // checks of those kinds are not made and it is not passed.
    {
        TPareteTrT w3;
        w3.soll.Forze.erase(corlin::TV_SLD);
        w3.soll.Forze.erase(corlin::TV_SLE_QuasiPermanente);
        auto p3 = w3.Parete(true);
        std::vector<std::string> msg3;
        TRisultatoPareteAperture r3;
        EXPECT_FALSE(VerificaPareteCAAperture(w3.c, *p3, w3.muro, w3.d, 1, corlin::TV_SLV, &msg3, &r3));
        for (std::size_t k = 4; k < 6; ++k) {
            const uint8_t* el = p3->New_Slu.DatiVer.DOP[k].data();
            EXPECT_EQ(el[X::Base + X::CodTens + 2], CodMaschioEsercizioNonEseguita);
            EXPECT_EQ(el[X::Base + X::CodSld], CodMaschioEsercizioNonEseguita);
            EXPECT_EQ(el[E::Effettuate + E::EffSld], 0);
            EXPECT_FALSE(p3->New_Slu.DatiVer.DOP[k].Verificato());
            const uint8_t* s = p3->New_Sld.DatiVer.DOP[k].data();
            EXPECT_EQ(s[T::Tipo], T::MarcaTrave);
            EXPECT_EQ(s[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati],
                      CodMaschioEsercizioNonEseguita);
            EXPECT_FALSE(p3->New_Sld.DatiVer.DOP[k].Verificato());
        }
        EXPECT_TRUE(DettoTrT(msg3, "architrave sopra l'apertura 1", "non eseguita"));
    }
}

// The same wall, regular kind: each piece entry keeps its damage-state
// sections and its governing service blocks where a regular wall keeps
// them, the pier's design clear of them.
TEST(PareteApertureTravi, PareteConPortaRegolare)
{
    namespace P = PezzoPareteCA;
    namespace E = ElemPareteCA;
    namespace T = PezzoTraveAperture;
    TPareteTrT w;
    auto p = w.Parete(false);
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_TRUE(VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, &msg, &ris));
    ASSERT_EQ(p->NumPezzi, 3);
    ASSERT_EQ(ris.Esercizio.size(), 4u);
    for (int pezzo = 1; pezzo <= 3; ++pezzo) {
        SCOPED_TRACE(pezzo);
        const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(pezzo);
        EXPECT_EQ(e[P::Esito], 1);
        EXPECT_EQ(e[P::Effettuate + E::EffTens + 0], 1);
        EXPECT_EQ(e[P::Effettuate + E::EffFess + 1], 1);
        EXPECT_EQ(e[P::Effettuate + E::EffSld], 1);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(e[P::CodTensioniSle + c], 0);
            EXPECT_EQ(e[P::CodFessureSle + c], 0);
        }
        EXPECT_EQ(e[PezzoMaschioAperture::CodSldRegolare], 0);
        EXPECT_FLOAT_EQ(SingleTrT(e + P::TensioniSle, 0), -20000.0f);
        EXPECT_FLOAT_EQ(SingleTrT(e + P::TensioniSle, 12), 3600.0f);
        if (pezzo <= 2) {
            // The pier: its design blocks beside the service blocks; the
            // governing section's stresses.
            EXPECT_EQ(e[PezzoMaschioAperture::BaseSezione0 + PezzoMaschioAperture::Marca],
                      PezzoMaschioAperture::MarcaMaschio);
            EXPECT_EQ(e[PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::Marca],
                      PezzoMaschioAperture::MarcaMaschio);
            const std::size_t k = 2 * static_cast<std::size_t>(pezzo - 1);
            const double sa = ris.Esercizio[k][0].R.CoeffTensioni, sb = ris.Esercizio[k + 1][0].R.CoeffTensioni;
            EXPECT_NEAR(SingleTrT(e + P::TensioniSle, 28), std::min(sa, sb), 1e-5);
            EXPECT_FLOAT_EQ(SingleTrT(e + P::SezioneSld0, P::NEd), 20000.0f);
            EXPECT_FLOAT_EQ(SingleTrT(e + P::SezioneSld1, P::NEd), 20000.0f);
        } else {
            EXPECT_EQ(e[P::Sezione0 + T::Tipo], T::MarcaTrave);
            EXPECT_EQ(e[P::SezioneSld0 + T::Tipo], T::MarcaTrave);
            EXPECT_NEAR(SingleTrT(e + P::SezioneSld0, T::CoeffFless), 1.70472, 1e-5 * 1.70472);
            EXPECT_NEAR(SingleTrT(e + P::SezioneSld1, T::CoeffTaglio), 7.65307, 1e-5 * 7.65307);
            EXPECT_NEAR(SingleTrT(e + P::TensioniSle, 24), 46.7786, 2e-4 * 46.7786);
            EXPECT_NEAR(SingleTrT(e + P::FessureSle + 28, 16), 0.05407, 5e-4 * 0.05407);
        }
    }
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
    // The damage-state bending failure of the lintel fails its piece.
    TPareteTrT w2;
    w2.soll.Forze[corlin::TV_SLD] = {20000, 1.2e6, 3000};
    auto p2 = w2.Parete(false);
    EXPECT_FALSE(VerificaPareteCAAperture(w2.c, *p2, w2.muro, w2.d, 1, corlin::TV_SLV, nullptr, nullptr));
    const uint8_t* e = p2->Re_Slu.data() + checkdata::TPareteReg::OffSez(3);
    EXPECT_EQ(e[P::Esito], 0);
    EXPECT_EQ(e[PezzoMaschioAperture::CodSldRegolare], CodMaschioSld);
    EXPECT_NEAR(SingleTrT(e + P::SezioneSld0, T::CoeffFless), 0.85236, 1e-5 * 0.85236);
    EXPECT_EQ(p2->EsitoVerifica, checkdata::EV_KO);
}
