// Lattice girders: from the girder record to the editor and back, with the
// record's limits and the warnings about supports and free nodes.
#include <gtest/gtest.h>

#include <memory>

#include "app/model/UInputModello.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Flussi.h"

using namespace movra;

namespace {

// A girder of n nodes on a line, members between consecutive nodes, the two
// ends supported.
TTravaturaEdit Catena(int nodi, int aste)
{
    // Nodes stand 100 apart with Y at 0, so node i has X = 100 * i. At least two nodes are needed,
    // since the member loop divides by nodi - 1.
    TTravaturaEdit t;
    for (int i = 0; i < nodi; ++i)
        t.Nodi.push_back({100.0 * i, 0, 0, i == 0 || i == nodi - 1});
    // The modulo lets the member count be chosen freely. Beyond nodi - 1 members the line is
    // walked again: with 150 nodes, member 149 joins nodes 0 and 1 once more. With fewer members
    // the last nodes stay unconnected, so Catena(4, 2) leaves node 3 free.
    for (int i = 0; i < aste; ++i) {
        TTravaturaEdit::Asta a;
        // Editor section numbers start at 1 and are positions in the mappa passed to
        // ScriviTravatura, not type indexes of the model.
        a.Sezione = 1;
        a.Ni = i % (nodi - 1);
        a.Nf = a.Ni + 1;
        t.Aste.push_back(a);
    }
    return t;
}

// A small valid record that differs from whatever Catena produces. A test that expects a refusal
// compares against it to prove nothing was written.
nubrel::TTRV_Dati Precedente()
{
    nubrel::TTRV_Dati d;
    d.Appoggio1 = 0;
    d.Appoggio2 = 1;
    d.Nodi = {{0, 0, 0}, {300, 0, 0}};
    d.Aste = {{2, 0, 1, 0, 0, {}, 0, 0}};
    return d;
}

} // namespace

// ScriviTravatura answers in two ways: the returned text, and the flag telling whether the record
// was written. Beyond a limit the text comes with false and the record keeps its old content;
// softer problems give a text with true.
TEST(Travatura, LimitiDelRecord)
{
    const std::vector<int> mappa{2};
    // The first row sits exactly on both limits and must pass. Each other row exceeds one limit by
    // one and keeps the other at its maximum, so only the message for that limit can appear.
    const struct {
        int nodi, aste;
        bool scritta;
        std::string messaggio;
    } casi[] = {
        {150, 250, true, ""},
        {150, 251, false, "Il numero di aste inserite (251) è maggiore del massimo consentito (250)"},
        {151, 250, false, "Il numero di nodi inseriti (151) è maggiore del massimo consentito (150)"},
    };
    for (const auto& c : casi) {
        nubrel::TTRV_Dati d = Precedente();
        // Starts true so that a refused girder shows the flag being cleared, not just left alone.
        bool scritta = true;
        EXPECT_EQ(ScriviTravatura(Catena(c.nodi, c.aste), mappa, d, scritta), c.messaggio) << c.nodi << " " << c.aste;
        EXPECT_EQ(scritta, c.scritta);
        if (c.scritta) {
            EXPECT_EQ(d.Nodi.size(), static_cast<std::size_t>(c.nodi));
            EXPECT_EQ(d.Aste.size(), static_cast<std::size_t>(c.aste));
            EXPECT_EQ(d.Aste[0].Sezione, 2); // the type index behind editor number 1
            EXPECT_TRUE(d.Controlla().empty());
        } else {
            EXPECT_EQ(d, Precedente());
        }
    }
}

TEST(Travatura, AppoggiENodiLiberi)
{
    const std::vector<int> mappa{1};
    nubrel::TTRV_Dati d;
    bool scritta = false;

    // Supports are ordered by their first coordinate.
    TTravaturaEdit t = Catena(3, 2);
    // Node 0 moves from X = 0 to 800, past node 2 at X = 200. The first support is therefore node
    // 2 and the second node 0, whatever their order in the node list.
    t.Nodi[0].X = 800;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "");
    EXPECT_EQ(d.Appoggio1, 2);
    EXPECT_EQ(d.Appoggio2, 0);

    t = Catena(3, 2);
    t.Nodi[2].Appoggio = false;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "Il numero di attacchi deve essere pari a 2");
    EXPECT_TRUE(scritta); // stored anyway
    EXPECT_EQ(d.Appoggio1, 0);
    // A missing second support is stored as -1. The same record held node 0 there after the
    // previous step, so the old value must be overwritten.
    EXPECT_EQ(d.Appoggio2, -1);

    // Two members join nodes 0, 1 and 2 only. The support moves from node 3 to node 2 to keep the
    // count at two, so the free node is the only thing left to report.
    t = Catena(4, 2);
    t.Nodi[3].Appoggio = false;
    t.Nodi[2].Appoggio = true;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "Non è consentito l'utilizzo di travature aventi nodi liberi");
    EXPECT_TRUE(scritta);
}

// The record keeps each value as hundredths in one byte, which gives the range 0 to 2.55. Its
// indexes are one higher than the editor's: Valori[0] goes to Valori[1], Valori[11] to Valori[12].
TEST(Travatura, ValoriDelleAsteInUnByte)
{
    const std::vector<int> mappa{1};
    TTravaturaEdit t = Catena(2, 1);
    t.Aste[0].Valori[0] = 1.234;
    t.Aste[0].Valori[11] = 2.55;
    nubrel::TTRV_Dati d;
    bool scritta = false;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "");
    EXPECT_EQ(d.Aste[0].Valori[1], 123);
    // Needs rounding: 2.55 * 100 is slightly below 255 in double arithmetic, and truncation would
    // store 254.
    EXPECT_EQ(d.Aste[0].Valori[12], 255);
    // The trip through the record loses the third decimal: 1.234 is stored as 123 and comes back
    // as 1.23.
    EXPECT_DOUBLE_EQ(DaTravatura(d, mappa).Aste[0].Valori[0], 1.23);

    // The nearest values outside the range, 256 and -1 in hundredths. The message counts from 1,
    // so Valori[5] of Aste[0] is value 6 of member 1, and the whole girder is refused.
    for (double v : {2.56, -0.01}) {
        t.Aste[0].Valori[5] = v;
        nubrel::TTRV_Dati p = Precedente();
        EXPECT_EQ(ScriviTravatura(t, mappa, p, scritta), "Il valore 6 dell'asta 1 deve essere compreso tra 0 e 2.55") << v;
        EXPECT_FALSE(scritta);
        EXPECT_EQ(p, Precedente());
    }
}

TEST(Travatura, ConversioneEModificaDalModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    // These are the type indexes a girder member may use in the example building. The cases below
    // depend on it: type 2 of Precedente is in the list, type 7 is not.
    ASSERT_EQ(TipologieTravatura(*m), (std::vector<int>{1, 2}));

    // An old girder whose section type no longer exists is not converted.
    nubrel::TTRV_Dati vecchia = Precedente();
    vecchia.Aste[0].Sezione = 7;
    bool modificata = true;
    int chiamate = 0;
    // Stands in for the dialog: it counts its calls, replaces the girder with a three-node line
    // and returns true as if the user had confirmed.
    auto editor = [&](TTravaturaEdit& t, const std::vector<int>&) {
        ++chiamate;
        t = Catena(3, 2);
        return true;
    };
    EXPECT_EQ(GestisciInputTravatura(*m, true, vecchia, modificata, editor), "");
    EXPECT_FALSE(modificata);
    EXPECT_EQ(vecchia.Aste[0].Sezione, 7);
    nubrel::TTRV_Dati buona = Precedente();
    EXPECT_EQ(GestisciInputTravatura(*m, true, buona, modificata, editor), "");
    // A successful conversion reports a modification even though the record comes out equal to the
    // one that went in.
    EXPECT_TRUE(modificata);
    EXPECT_EQ(chiamate, 0); // a conversion shows no editor
    EXPECT_EQ(buona, Precedente());

    // Edited through the model's event: one undo group.
    m->OnInputTravRet.Sottoscrivi([&](bool conv, nubrel::TTRV_Dati& d, bool& mod) { GestisciInputTravatura(*m, conv, d, mod, editor); });
    TInputModello in(*m);
    in.ImpostaTravaturaReticolare(1, 10);
    EXPECT_TRUE(m->ModificaTravatura(1, 10, false));
    EXPECT_EQ(chiamate, 1);
    ASSERT_EQ(m->GestioneAste.Elem(1, 10).Travatura.size(), 1u);
    EXPECT_EQ(m->GestioneAste.Elem(1, 10).Travatura[0].Nodi.size(), 3u);
    // One Annulla must take away the whole girder record, not just part of the edit.
    m->Annulla();
    EXPECT_TRUE(m->GestioneAste.Elem(1, 10).Travatura.empty());
    EXPECT_THROW(in.ImpostaTravaturaReticolare(1, 1), vantor::EMovra); // a column
}

// Girders laid out from span, depth and panels against the hand tables of
// riferimenti/travatura_generata.py (which solves each by the method of
// joints: Pratt diagonals in tension, Howe in compression, no mechanism).
TEST(Travatura, SchemiGeneratiComeLeTabelleAMano)
{
    using P = std::pair<double, double>;
    using A = std::pair<int, int>;
    // Node numbering the tables rely on: bottom chord first from left to right, then top chord.
    // With four panels, Pratt and Howe have nodes 0 to 4 below and 5 to 9 above.
    const std::vector<P> bassi4{{0, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 0}};
    const std::vector<P> alti4{{0, 150}, {300, 150}, {600, 150}, {900, 150}, {1200, 150}};
    // Member order is bottom chord, top chord, verticals, diagonals. The chords must come first
    // because the section check below tells them from the web by index alone.
    const std::vector<A> corr4{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}};
    const std::vector<A> mont4{{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}};
    // The first list is taken by value, so the shared tables stay unchanged and calls can be
    // nested.
    auto unisci = [](std::vector<A> a, const std::vector<A>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto unisciP = [](std::vector<P> a, const std::vector<P>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        TSchemaTravatura schema;
        double luce, altezza;
        int campi;
        std::size_t nodi, aste, correnti; // counts; members that are chords
        std::vector<P> xy;
        std::vector<A> ni_nf;
    } casi[] = {
        {TSchemaTravatura::Pratt, 1200, 150, 4, 10, 17, 8, unisciP(bassi4, alti4),
         unisci(unisci(corr4, mont4), {{5, 1}, {6, 2}, {2, 8}, {3, 9}})},
        {TSchemaTravatura::Howe, 1200, 150, 4, 10, 17, 8, unisciP(bassi4, alti4),
         unisci(unisci(corr4, mont4), {{0, 6}, {1, 7}, {7, 3}, {8, 4}})},
        {TSchemaTravatura::Warren, 1200, 150, 4, 9, 15, 7,
         unisciP(bassi4, {{150, 150}, {450, 150}, {750, 150}, {1050, 150}}),
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8},
          {0, 5}, {5, 1}, {1, 6}, {6, 2}, {2, 7}, {7, 3}, {3, 8}, {8, 4}}},
        {TSchemaTravatura::Pratt, 900, 100, 3, 8, 13, 6,
         {{0, 0}, {300, 0}, {600, 0}, {900, 0}, {0, 100}, {300, 100}, {600, 100}, {900, 100}},
         {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 1}, {5, 2}, {2, 7}}},
    };
    for (const auto& c : casi) {
        const std::string nome = std::to_string(static_cast<int>(c.schema)) + "/" + std::to_string(c.campi);
        const TTravaturaEdit t = GeneraTravatura({c.schema, c.luce, c.altezza, c.campi, 3, 5});
        ASSERT_EQ(t.Nodi.size(), c.nodi) << nome;
        ASSERT_EQ(t.Aste.size(), c.aste) << nome;
        // The tables are indexed with the expected counts below, so a row of the wrong length has
        // to stop the test here.
        ASSERT_EQ(c.xy.size(), c.nodi);
        ASSERT_EQ(c.ni_nf.size(), c.aste);
        for (std::size_t i = 0; i < c.nodi; ++i) {
            EXPECT_NEAR(t.Nodi[i].X, c.xy[i].first, 1e-9) << nome << " nodo " << i;
            EXPECT_NEAR(t.Nodi[i].Y, c.xy[i].second, 1e-9) << nome << " nodo " << i;
            // the two ends of the bottom chord
            EXPECT_EQ(t.Nodi[i].Appoggio, i == 0 || i == static_cast<std::size_t>(c.campi)) << nome << " nodo " << i;
        }
        for (std::size_t k = 0; k < c.aste; ++k) {
            EXPECT_EQ(A(t.Aste[k].Ni, t.Aste[k].Nf), c.ni_nf[k]) << nome << " asta " << k;
            EXPECT_EQ(t.Aste[k].Sezione, k < c.correnti ? 3 : 5) << nome << " asta " << k;
        }
        // Stored as laid out: two supports, no free node, no warning.
        nubrel::TTRV_Dati d;
        bool scritta = false;
        // Editor number 3 selects the third entry, 13, and number 5 the fifth, 15. The first
        // member is a chord and the last a web member, so both sections are checked.
        EXPECT_EQ(ScriviTravatura(t, {11, 12, 13, 14, 15}, d, scritta), "") << nome;
        EXPECT_TRUE(scritta);
        EXPECT_EQ(d.Appoggio1, 0);
        EXPECT_EQ(d.Appoggio2, c.campi);
        EXPECT_EQ(d.Aste[0].Sezione, 13);
        EXPECT_EQ(d.Aste.back().Sezione, 15);
    }
}

TEST(Travatura, GenerazioneNeiLimitiDelRecord)
{
    const std::vector<int> mappa{1};
    const struct {
        TSchemaTravatura schema;
        std::size_t nodi, aste;
    } casi[] = {{TSchemaTravatura::Pratt, 126, 249}, {TSchemaTravatura::Howe, 126, 249}, {TSchemaTravatura::Warren, 125, 247}};
    for (const auto& c : casi) {
        // The member limit of 250 decides this. With n panels Pratt and Howe need 4n + 1 members,
        // 249 for 62 and 253 for 63; Warren needs 4n - 1, 247 and 251. The nodes, at most 126,
        // stay below their limit of 150.
        ASSERT_EQ(CampiMassimiTravatura(c.schema), 62);
        const auto t = GeneraTravatura({c.schema, 6200, 300, 62, 1, 1});
        EXPECT_EQ(t.Nodi.size(), c.nodi);
        EXPECT_EQ(t.Aste.size(), c.aste);
        nubrel::TTRV_Dati d;
        bool scritta = false;
        EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "");
        EXPECT_TRUE(scritta && d.Controlla().empty());
    }
    // Each row has a single wrong input, so the message shows which check fired. The panel count
    // is tried just outside both ends, at 0 and 63.
    const struct {
        TDatiGenerazioneTravatura g;
        const char* messaggio;
    } errati[] = {
        {{TSchemaTravatura::Pratt, 1200, 150, 63, 1, 1}, "Il numero di campi deve essere compreso tra 1 e 62"},
        {{TSchemaTravatura::Warren, 1200, 150, 0, 1, 1}, "Il numero di campi deve essere compreso tra 1 e 62"},
        {{TSchemaTravatura::Howe, 0, 150, 4, 1, 1}, "La luce della travatura deve essere maggiore di zero (cm)"},
        {{TSchemaTravatura::Howe, 1200, -10, 4, 1, 1}, "L'altezza della travatura deve essere maggiore di zero (cm)"},
        {{TSchemaTravatura::Pratt, 1200, 150, 4, 0, 1}, "Scegliere la sezione dei correnti e quella delle aste di parete"},
    };
    for (const auto& e : errati) {
        try {
            GeneraTravatura(e.g);
            // Reached only if the generator accepted the bad data; without it a missing exception
            // would go unnoticed.
            ADD_FAILURE() << e.messaggio;
        } catch (const vantor::EMovra& x) {
            EXPECT_STREQ(x.what(), e.messaggio);
        }
    }
}

// A generated girder entered on a beam of the example building, saved in
// the model file and read back: the same record, the same girder in the
// editor.
TEST(Travatura, GenerataSalvataERiletta)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    // Sections 1 and 2 both exist in the example building. Six panels give 7 + 7 = 14 nodes and 6
    // + 6 + 7 + 6 = 25 members.
    const auto generata = GeneraTravatura({TSchemaTravatura::Pratt, 1200, 150, 6, 1, 2});
    m->OnInputTravRet.Sottoscrivi([&](bool conv, nubrel::TTRV_Dati& d, bool& mod) {
        GestisciInputTravatura(*m, conv, d, mod, [&](TTravaturaEdit& t, const std::vector<int>&) {
            t = generata;
            return true;
        });
    });
    TInputModello in(*m);
    in.ImpostaTravaturaReticolare(1, 10);
    ASSERT_TRUE(m->ModificaTravatura(1, 10, false));
    // A copy, so the later comparison uses the record as it stood before saving.
    const auto record = m->GestioneAste.Elem(1, 10).Travatura;
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(record[0].Nodi.size(), 14u);
    ASSERT_EQ(record[0].Aste.size(), 25u);

    vantor::TFlussoMemoria f;
    nubrel::ScriviModello(*m, f, nubrel::VersioneModelloCorrente);
    vantor::TFlussoMemoria g{f.Dati()};
    // Reading into a new model ensures that what is compared came from the stream and not from the
    // model that was saved.
    auto letto = std::make_unique<nubrel::TInputMovra>();
    nubrel::LeggiModello(g, *letto);
    const auto& e = letto->GestioneAste.Elem(1, 10);
    EXPECT_EQ(e.Asta.SottoTipo, nubrel::TTipoElementoAsta::Travatura);
    ASSERT_EQ(e.Travatura, record);
    // The section list comes from the model just read, so the editor numbers match only if the
    // section types were restored as well.
    const auto t = DaTravatura(e.Travatura[0], TipologieTravatura(*letto));
    ASSERT_EQ(t.Nodi.size(), generata.Nodi.size());
    for (std::size_t i = 0; i < t.Nodi.size(); ++i) {
        EXPECT_DOUBLE_EQ(t.Nodi[i].X, generata.Nodi[i].X) << i;
        EXPECT_DOUBLE_EQ(t.Nodi[i].Y, generata.Nodi[i].Y) << i;
        EXPECT_EQ(t.Nodi[i].Appoggio, generata.Nodi[i].Appoggio) << i;
    }
    for (std::size_t k = 0; k < t.Aste.size(); ++k) {
        EXPECT_EQ(t.Aste[k].Ni, generata.Aste[k].Ni) << k;
        EXPECT_EQ(t.Aste[k].Nf, generata.Aste[k].Nf) << k;
        EXPECT_EQ(t.Aste[k].Sezione, generata.Aste[k].Sezione) << k;
    }
}
