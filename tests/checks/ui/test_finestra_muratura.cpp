// The masonry wall's result window on records made by hand: each pier
// check group as the window's tree shows it, passed, failed and not run,
// its figures the record's own and a failed row's message the one of its
// own check (a reinforced pier's bending code is not read as the masonry
// shear text the same number has).
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UMessaggiCodiciVerifica.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificheMuratura.h"

using namespace checks;

namespace {

// The tree's row at `percorso`: its value as shown, its mark and message.
struct TRigaLetta {
    bool Presente = false;
    std::string Valore, Messaggio;
    int Esito = -1;
};

TRigaLetta LeggiRiga(TFormRisultatiElemento& w, const std::string& percorso)
{
    TRigaLetta l;
    const int i = w.Righe().Percorso(percorso);
    if (i < 0)
        return l;
    l.Presente = true;
    l.Valore = w.Voce(i)->text(1).toStdString();
    l.Esito = w.Righe().Righe[static_cast<std::size_t>(i)].Esito;
    w.SelezionaRiga(i);
    l.Messaggio = w.LabelErrore->isVisibleTo(&w) ? w.LabelErrore->text().toStdString() : std::string();
    return l;
}

void SetF(checkdata::TParete& p, std::size_t off, float v) { p.VerMurArm.Set<float>(off, v); }

// One reinforced pier: the bending factors of its four cases (two a
// direction) and codes of bending and shear.
checkdata::TParete PareteArmata(uint8_t codFless, const float (&s)[4], uint8_t codTaglio, float sTaglio)
{
    namespace S = SezParete;
    namespace A = MurArm;
    checkdata::TParete p;
    p.Mater = checkdata::MatMuratura;
    p.TipoMuratura = checkdata::TMuratura_Arm;
    p.Normativa = vantor::TNormativa::DM2018;
    p.EsitoVerifica = codFless || codTaglio ? checkdata::EV_KO : checkdata::EV_OK;
    p.NumPezzi = 1;
    p.Luci.Set<float>(0, 300.0f);
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t o = S::Verifica * c;
        SetF(p, o + S::NRd, 50000.0f + 1000.0f * c);
        SetF(p, o + S::MRd, 24000.0f + 100.0f * c);
        SetF(p, o + S::Coeff, s[c]);
        SetF(p, o + S::N, 12000.0f + 10.0f * c);
        SetF(p, o + S::M, 9000.0f + 10.0f * c);
    }
    p.VerMurArm.Set<uint8_t>(S::Barre1, 2);
    p.VerMurArm.Set<uint8_t>(S::Fi1, 16);
    SetF(p, S::Passo1, 20.0f);
    p.VerMurArm.Set<uint8_t>(S::Codice, codFless);
    p.VerMurArm.Set<uint8_t>(A::CodArmatura, codTaglio);
    SetF(p, A::N, -12000.0f);
    SetF(p, A::V, 8000.0f);
    p.VerMurArm.Set<uint8_t>(A::Diametro, 6);
    SetF(p, A::Passo, 40.0f);
    p.VerMurArm.Set<uint8_t>(A::BarreStrato, 2);
    SetF(p, A::fvd, 1.2f);
    SetF(p, A::Vres, 8000.0f * sTaglio);
    SetF(p, A::Coeff, sTaglio);
    return p;
}

} // namespace

TEST(FinestraMuratura, MaschioArmatoFlessioneETaglioPassatiFallitiConIlLoroMotivo)
{
    const std::string flessioneKo = "Attenzione: la verifica a pressoflessione ha avuto esito negativo";
    const std::string taglioKo = "La verifica a taglio non è soddisfatta.";
    struct Caso {
        const char* Nome;
        uint8_t CodFless;
        float S[4];
        uint8_t CodTaglio;
        float STaglio;
        // Direction X, Y: the governing factor shown and its mark; the
        // bending message; the shear factor, mark and message.
        const char *Sx, *Sy;
        int Ex, Ey;
        std::string MsgX, MsgY;
        const char* Sv;
        int Ev;
        std::string MsgV;
    };
    const Caso casi[] = {
        // Each direction its case of the lower factor.
        {"passa", 0, {1.8f, 2.1f, 3.0f, 2.5f}, 0, 1.6f, "1.80", "2.50", 0, 0, "", "", "1.60", 0, ""},
        // Failed in X; equal factors in Y take the second case.
        {"flessione", 5, {0.8f, 0.9f, 1.5f, 1.5f}, 0, 1.6f, "0.80", "1.50", 1, 0, flessioneKo, "", "1.60", 0, ""},
        // Too short for two rows of bars: the section's own reason.
        {"corta", CodSezionePareteCorta, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 1.6f, "0.00", "0.00", 1, 1,
         TestoCodicePareteCA(CodSezionePareteCorta), TestoCodicePareteCA(CodSezionePareteCorta), "1.60", 0, ""},
        // The shear failing under the masonry text of its code.
        {"taglio", 0, {1.8f, 2.1f, 3.0f, 2.5f}, 5, 0.85f, "1.80", "2.50", 0, 0, "", "", "0.85", 1, taglioKo},
    };
    TFormRisultatiElemento w;
    w.resize(700, 600);
    w.show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TOpzioniMuraturaRisultati o;
        o.BloccoLung = 25;
        w.Mostra(RisultatiPareteMuratura(PareteArmata(c.CodFless, c.S, c.CodTaglio, c.STaglio), o));
        const std::string m = "Maschio 1/Slu/";
        const auto sx = LeggiRiga(w, m + "Presso-Flessione/Direzione X/S");
        const auto sy = LeggiRiga(w, m + "Presso-Flessione/Direzione Y/S");
        ASSERT_TRUE(sx.Presente && sy.Presente);
        EXPECT_EQ(sx.Valore, c.Sx);
        EXPECT_EQ(sy.Valore, c.Sy);
        EXPECT_EQ(sx.Esito, c.Ex);
        EXPECT_EQ(sy.Esito, c.Ey);
        EXPECT_EQ(sx.Messaggio, c.MsgX);
        EXPECT_EQ(sy.Messaggio, c.MsgY);
        // The governing case's own figures beside its factor.
        const bool secondoX = c.S[1] <= c.S[0], secondoY = c.S[3] <= c.S[2];
        EXPECT_EQ(LeggiRiga(w, m + "Presso-Flessione/Direzione X/Msd [daNm]").Valore, secondoX ? "9010.00" : "9000.00");
        EXPECT_EQ(LeggiRiga(w, m + "Presso-Flessione/Direzione Y/Mrd [daNm]").Valore, secondoY ? "24300.00" : "24200.00");
        // and the resisting axial force of that case, between the moments.
        EXPECT_EQ(LeggiRiga(w, m + "Presso-Flessione/Direzione X/Nrd [daN]").Valore, secondoX ? "51000.00" : "50000.00");
        EXPECT_EQ(LeggiRiga(w, m + "Presso-Flessione/Direzione Y/Nrd [daN]").Valore, secondoY ? "53000.00" : "52000.00");
        EXPECT_EQ(LeggiRiga(w, m + "Presso-Flessione").Esito, c.CodFless ? 1 : 0);
        const auto sv = LeggiRiga(w, m + "Taglio/S");
        ASSERT_TRUE(sv.Presente);
        EXPECT_EQ(sv.Valore, c.Sv);
        EXPECT_EQ(sv.Esito, c.Ev);
        EXPECT_EQ(sv.Messaggio, c.MsgV);
        EXPECT_EQ(LeggiRiga(w, m + "Taglio/Nsd [daN]").Valore, "12000.00");
        EXPECT_EQ(LeggiRiga(w, "Maschio 1").Esito, c.CodFless || c.CodTaglio ? 1 : 0);
        EXPECT_EQ(LeggiRiga(w, "Maschio 1/Armature/Verticali Bordi").Valore, "2Ø16/20 da inizio 12 cm");
    }
    // The table of the codes' texts: those the window gives, the others empty.
    EXPECT_STREQ(TestoErroreMuraturaArmata(0), "Verifica OK");
    EXPECT_STREQ(TestoErroreMuraturaArmata(1),
                 "Attenzione: l'area di armatura necessaria è maggiore di quella prescritta delle norme");
    EXPECT_EQ(TestoErroreMuraturaArmata(5), flessioneKo);
    EXPECT_STREQ(TestoErroreMuraturaArmata(10), " ");
    for (int k : {2, 3, 4, 6, 7, 8, 9})
        EXPECT_STREQ(TestoErroreMuraturaArmata(k), "") << k;
    EXPECT_EQ(TestoFlessioneMuraturaArmata(0), "");
    EXPECT_EQ(TestoFlessioneMuraturaArmata(1), TestoErroreMuraturaArmata(1));
    // A code of no text of the table (10 is a blank): the masonry texts.
    std::string t;
    TestoEsitoMuratura3274(10, t);
    EXPECT_EQ(TestoFlessioneMuraturaArmata(10), t);
}

// A plain pier under the current rules: each limit state's groups where
// their block ran, bottom section before top, a failed section with its
// own check's text; an existing building's piers without the lateral
// compression and with the diagonal shear of each block's own figures.
TEST(FinestraMuratura, MaschioNtcGruppiPerStatoLimite)
{
    namespace N = MurNtc;
    struct Caso {
        const char* Nome;
        bool Esistente, Slc, SldRes, Sld, FuoriPiano;
    };
    const Caso casi[] = {
        {"solo Slv", false, false, false, false, false},
        {"tutti", false, true, true, true, true},
        {"esistente", true, true, true, false, false},
    };
    TFormRisultatiElemento w;
    w.resize(700, 600);
    w.show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        checkdata::TParete p;
        p.Mater = checkdata::MatMuratura;
        p.TipoMuratura = checkdata::TMuratura_Norm;
        p.Normativa = vantor::TNormativa::DM2018;
        p.EsitoVerifica = checkdata::EV_KO;
        p.NumPezzi = 1;
        p.H = 300;
        p.Luci.Set<float>(0, 250.0f);
        auto& v = p.VerMurDM08;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t b = N::Blocco * k;
            v.Set<uint8_t>(b + N::Eseguito, k == 0 || (k == 1 && c.Slc) || (k == 2 && c.SldRes) ? 1 : 0);
            v.Set<float>(b + N::Rho, 0.8f);
            v.Set<float>(b + N::Lambda, 8.75f);
            // Bending: the bottom passes, the top fails.
            v.Set<float>(b + N::PF0 + 17, 1.6f);
            v.Set<uint8_t>(b + N::PF1, 1);
            v.Set<float>(b + N::PF1 + 17, 0.7f);
            v.Set<float>(b + N::TS0 + 21, 2.0f);
            v.Set<float>(b + N::TS1 + 21, 2.2f);
            // Lateral compression: the top fails by its code.
            v.Set<float>(b + N::CV0 + 24, 1.4f);
            v.Set<float>(b + N::CV1 + 24, 0.9f);
            v.Set<uint8_t>(b + N::CV1 + 28, 3);
            // Each block's diagonal shear its own resistance.
            v.Set<float>(b + N::TD0 + 9, 1000.0f * (k + 1));
            v.Set<float>(b + N::TD0 + 13, 1.5f);
            v.Set<float>(b + N::TD1 + 13, 1.5f);
            v.Set<uint8_t>(b + N::FlagFP, c.FuoriPiano ? 1 : 0);
            v.Set<uint8_t>(b + N::FP, 7);
            v.Set<float>(b + N::FP + 33, 0.6f);
        }
        v.Set<uint8_t>(N::FlagSLD, c.Sld ? 1 : 0);
        v.Set<float>(N::PF0Sld + 17, 3.1f);
        TOpzioniMuraturaRisultati o;
        o.Esistente = c.Esistente;
        o.VerTaglDiag = true;
        w.Mostra(RisultatiPareteMuratura(p, o));
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Slc") >= 0, c.Slc);
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Sld res") >= 0, c.SldRes);
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Sld") >= 0, c.Sld);
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Slv/Fuori Piano") >= 0, c.FuoriPiano);
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Slv/Compressione laterale") >= 0, !c.Esistente);
        EXPECT_EQ(w.Righe().Percorso("Maschio 1/Slv/Taglio Diagonale") >= 0, c.Esistente);
        std::vector<std::string> stati = {"Slv"};
        if (c.Slc)
            stati.push_back("Slc");
        if (c.SldRes)
            stati.push_back("Sld res");
        for (std::size_t k = 0; k < stati.size(); ++k) {
            const std::string g = "Maschio 1/" + stati[k] + "/";
            SCOPED_TRACE(g);
            // Bottom section first.
            EXPECT_LT(w.Righe().Percorso(g + "Presso-Flessione/Inferiore"),
                      w.Righe().Percorso(g + "Presso-Flessione/Superiore"));
            const auto inf = LeggiRiga(w, g + "Presso-Flessione/Inferiore/S");
            const auto sup = LeggiRiga(w, g + "Presso-Flessione/Superiore/S");
            EXPECT_EQ(inf.Valore, "1.60");
            EXPECT_EQ(inf.Esito, 0);
            EXPECT_EQ(sup.Valore, "0.70");
            EXPECT_EQ(sup.Esito, 1);
            EXPECT_EQ(sup.Messaggio, "La verifica a pressoflessione non è soddisfatta.");
            EXPECT_EQ(LeggiRiga(w, g + "Presso-Flessione").Esito, 1);
            EXPECT_EQ(LeggiRiga(w, g + "Taglio scorrimento").Esito, 0);
            if (!c.Esistente) {
                const auto cl = LeggiRiga(w, g + "Compressione laterale/Superiore/S");
                EXPECT_EQ(cl.Esito, 1);
                std::string t;
                TestoEsitoMuratura87(3, t);
                EXPECT_EQ(cl.Messaggio, t);
                EXPECT_EQ(LeggiRiga(w, g + "Compressione laterale/Inferiore/S").Esito, 0);
            } else {
                const auto td = LeggiRiga(w, g + "Taglio Diagonale/Inferiore/Trd [daN]");
                const int blocco = stati[k] == "Slv" ? 1 : stati[k] == "Slc" ? 2 : 3;
                EXPECT_EQ(td.Valore, std::to_string(1000 * blocco) + ".00");
            }
            if (c.FuoriPiano) {
                const auto fp = LeggiRiga(w, g + "Fuori Piano/S");
                EXPECT_EQ(fp.Valore, "0.60");
                EXPECT_EQ(fp.Messaggio, "Verifica a pressoflessione fuori piano non soddisfatta.");
            }
        }
        if (c.Sld) {
            // The damage-limitation bending the ultimate block keeps.
            EXPECT_EQ(LeggiRiga(w, "Maschio 1/Sld/Presso-Flessione/Inferiore/S").Valore, "3.10");
            EXPECT_LT(w.Righe().Percorso("Maschio 1/Sld/Compressione laterale"), 0);
        }
        EXPECT_EQ(LeggiRiga(w, "Maschio 1").Esito, 1);
    }
}
