// The result window shows a check without demand as the rows say: the
// text "Non sollecitato" without an icon, its group without one either,
// a passed factor with its icon (a balcony and an isolator made by hand).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidgetItem>

#include <cstring>
#include <filesystem>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/ui/UFormRisultati.h"

namespace fs = std::filesystem;

namespace {

// A balcony entry: shear 1 000 daN against 200 000 at the root, none at
// mid-span, 1 000 against 800 at the tip; bending factors 1.50, the
// no-demand 10 000 and 1.20.
checks::TRisultatiElemento BalconeSenzaTaglio()
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    const float vsd[3] = {1000, 0, 1000}, v1[3] = {200000, 90000, 800}, cs[3] = {1.5f, 10000, 1.2f};
    for (int z = 0; z < 3; ++z) {
        auto& u = e.dati_Slu[static_cast<std::size_t>(z)];
        // Shear is stored as demand and resistance, so its factor is worked out later: 200000 /
        // 1000 = 200 at the first end and 800 / 1000 = 0.8 at the last. Bending gets its factor
        // ready made, through cs[z].
        u.Tmax = vsd[z], u.ControlloTaglio = v1[z];
        u.resistenze = {0, 100000, 0, 150000, cs[z], 2};
    }
    const auto v = checkdata::VoceVerSolaio(e, 2);
    checks::TBalconeRisultati b;
    b.Record = std::make_shared<checkdata::TBalcone>();
    b.Record->EsitoVerifica = checkdata::EV_KO;
    b.Record->AppTrave = true;
    b.Record->NumApp = 4;
    b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
    // The entry is copied as raw bytes, so Dimensione must not exceed the 1928 bytes of the image
    // allocated above.
    std::memcpy(b.Voce->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    return checks::RisultatiBalcone(b, checks::TNormaRisultati{});
}

// Does nothing unless MOVRA_GRAB_RISULTATI names a folder, so the tests' outcome does not depend
// on the pictures. The window is shown and its events processed before the grab, so that the
// layout is done for the new size.
void Fotografa(TFormRisultatiElemento& w, const char* nome)
{
    if (const char* d = std::getenv("MOVRA_GRAB_RISULTATI")) {
        w.resize(520, 760);
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromStdString((fs::path(d) / nome).string()));
    }
}

} // namespace

// Each row is looked up by its path in Righe(), and the index found there also selects the tree
// item through Voce(). Column 1 holds the text, column 0 the icon.
TEST(FormSenzaDomanda, BalconeConSezioneSenzaTaglio)
{
    const auto r = BalconeSenzaTaglio();
    TFormRisultatiElemento w;
    w.Mostra(r);
    struct TCaso {
        const char* Percorso;
        const char* Testo;
        bool Icona;
    };
    // The factor 200 at the first end is shown as ">100", while 0.80 at the last end is a failed
    // factor that still has an icon. Icona therefore tells only whether an icon is present, not
    // which one.
    for (const TCaso& k : {TCaso{"Slv/Taglio/Mezzeria/S", "Non sollecitato", false},
                           TCaso{"Slv/Presso-Tenso-Flessione/Mezzeria/S", "Non sollecitato", false},
                           TCaso{"Slv/Taglio/Estremo iniziale/S", ">100", true},
                           TCaso{"Slv/Taglio/Estremo finale/S", "0.80", true},
                           TCaso{"Slv/Presso-Tenso-Flessione/Estremo iniziale/S", "1.50", true}}) {
        const int i = w.Righe().Percorso(k.Percorso);
        // An ASSERT rather than an EXPECT, because i is used as an index right below.
        ASSERT_GE(i, 0) << k.Percorso;
        EXPECT_EQ(w.Voce(i)->text(1).toStdString(), k.Testo) << k.Percorso;
        EXPECT_EQ(!w.Voce(i)->icon(0).isNull(), k.Icona) << k.Percorso;
    }
    // The groups are opened only for the picture, after the checks are done.
    for (const char* g : {"Slv", "Slv/Taglio", "Slv/Presso-Tenso-Flessione", "Slv/Taglio/Mezzeria"})
        w.Voce(w.Righe().Percorso(g))->setExpanded(true);
    Fotografa(w, "balcone_senza_taglio.png");
}

TEST(FormSenzaDomanda, IsolatoreSenzaCaricoDiEsercizio)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatAcciaio;
    c->Mat_ME.Isolatore = true;
    c->EsitoVerifica = checkdata::EV_OK;
    auto& o = c->Mat_ME.OutIso;
    // Only the vertical load factor at SLE is given the huge value 1e5; the other three are
    // ordinary factors above 1, so a single group is left without demand.
    o.CoeffSicCarVSLU = 1.76f, o.CoeffSicCarVSLE = 1e5f, o.CoeffSicSoSLU = 1.38f, o.CoeffSicSoSLE = 1.2f;
    const auto r = checks::RisultatiIsolatore(*c, checks::TNormaRisultati{}, false, 1, false);
    TFormRisultatiElemento w;
    w.Mostra(r);
    const int s = w.Righe().Percorso("Sle/Carico verticale/S");
    const int g = w.Righe().Percorso("Sle/Carico verticale");
    ASSERT_GE(s, 0);
    EXPECT_EQ(w.Voce(s)->text(1).toStdString(), "Non sollecitato");
    EXPECT_TRUE(w.Voce(s)->icon(0).isNull());
    // The group's icon is checked as well as the row's: a group whose only factor has no demand
    // must not look passed.
    EXPECT_TRUE(w.Voce(g)->icon(0).isNull());
    // The counterpart in the same limit state: the displacement factor 1.2 has a demand, so its
    // group keeps an icon.
    EXPECT_FALSE(w.Voce(w.Righe().Percorso("Sle/Spostamento massimo"))->icon(0).isNull());
    for (const char* p : {"Slc", "Sle", "Sle/Carico verticale", "Slc/Carico verticale"})
        w.Voce(w.Righe().Percorso(p))->setExpanded(true);
    Fotografa(w, "isolatore_senza_carico.png");
}

// A strip's least-height group where the preferences ask it: its failed
// thickness carries the failed icon beside the clear span and the least
// height.
TEST(FormSenzaDomanda, StrisciaGeometriaAltezzaMinima)
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    // The three zones are alike, with bending at 1.5.
    for (auto& u : e.dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    e.CodeErrorSlu = 3;
    const auto v = checkdata::VoceVerSolaio(e, 2);
    checks::TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    auto& s = *st.Record;
    // One span between two supports. The supports are counted from 1, which is why element 0 of
    // LarghezzeAppoggi is a filler and the widths 30 and 40 stand at 1 and 2.
    s.NAste = 1;
    s.numAppoggi = 2;
    // The supports' lines 500 cm long; the beams on them 30 and 40 cm wide
    // (the widths the check takes from the model).
    s.appoggi[1].Larghezza = 500;
    // The offsets 300 and 400 give a distance of 500 cm from a support at the origin (a 3-4-5
    // triangle).
    s.appoggi[2].X = 300, s.appoggi[2].Y = 400, s.appoggi[2].Larghezza = 500;
    st.LarghezzeAppoggi = {0, 30, 40};
    s.Htravetto = 16;
    s.EsitoVerifica = checkdata::EV_KO;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    // The entry goes to the start of the block, and its rows come out under "Campata 1". The block
    // has room for 30 images of 1928 bytes (30 × 1928 = 57840).
    std::memcpy(st.Blocco->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    // A copy, not a reference: the preferences are shared by the whole program, and the line that
    // restores them needs the values from before the change.
    const auto pref = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin = true;
    const auto r = checks::RisultatiStrisciaSolaio(st, checks::TNormaRisultati{});
    // Restored as soon as the results are computed, so that later tests do not inherit the
    // least-height check. The window below works from r, which already holds the rows.
    checkdata::PreferenzeVerifiche() = pref;
    TFormRisultatiElemento w;
    w.Mostra(r);
    const int h = w.Righe().Percorso("Campata 1/Geometria/H [cm]");
    ASSERT_GE(h, 0);
    EXPECT_EQ(w.Voce(h)->text(1).toStdString(), "16.00");
    EXPECT_FALSE(w.Voce(h)->icon(0).isNull());
    // The expected value agrees with the clear span: 500 - 30 / 2 - 40 / 2 = 465, and 465 / 25 =
    // 18.60. The 16 cm of Htravetto fall short of it.
    EXPECT_EQ(w.Voce(w.Righe().Percorso("Campata 1/Geometria/H min [cm]"))->text(1).toStdString(), "18.60");
    for (const char* p : {"Campata 1", "Campata 1/Geometria"})
        w.Voce(w.Righe().Percorso(p))->setExpanded(true);
    Fotografa(w, "striscia_geometria.png");
}
