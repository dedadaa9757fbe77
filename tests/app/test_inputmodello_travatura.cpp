// Lattice girders: from the girder record to the editor and back, with the
// record's limits and the warnings about supports and free nodes.
#include <gtest/gtest.h>

#include <memory>

#include "app/model/UInputModello.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace movra;

namespace {

// A girder of n nodes on a line, members between consecutive nodes, the two
// ends supported.
TTravaturaEdit Catena(int nodi, int aste)
{
    TTravaturaEdit t;
    for (int i = 0; i < nodi; ++i)
        t.Nodi.push_back({100.0 * i, 0, 0, i == 0 || i == nodi - 1});
    for (int i = 0; i < aste; ++i) {
        TTravaturaEdit::Asta a;
        a.Sezione = 1;
        a.Ni = i % (nodi - 1);
        a.Nf = a.Ni + 1;
        t.Aste.push_back(a);
    }
    return t;
}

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

TEST(Travatura, LimitiDelRecord)
{
    const std::vector<int> mappa{2};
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
    t.Nodi[0].X = 800;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "");
    EXPECT_EQ(d.Appoggio1, 2);
    EXPECT_EQ(d.Appoggio2, 0);

    t = Catena(3, 2);
    t.Nodi[2].Appoggio = false;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "Il numero di attacchi deve essere pari a 2");
    EXPECT_TRUE(scritta); // stored anyway
    EXPECT_EQ(d.Appoggio1, 0);
    EXPECT_EQ(d.Appoggio2, -1);

    t = Catena(4, 2);
    t.Nodi[3].Appoggio = false;
    t.Nodi[2].Appoggio = true;
    EXPECT_EQ(ScriviTravatura(t, mappa, d, scritta), "Non è consentito l'utilizzo di travature aventi nodi liberi");
    EXPECT_TRUE(scritta);
}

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
    EXPECT_EQ(d.Aste[0].Valori[12], 255);
    EXPECT_DOUBLE_EQ(DaTravatura(d, mappa).Aste[0].Valori[0], 1.23);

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
    ASSERT_EQ(TipologieTravatura(*m), (std::vector<int>{1, 2}));

    // An old girder whose section type no longer exists is not converted.
    nubrel::TTRV_Dati vecchia = Precedente();
    vecchia.Aste[0].Sezione = 7;
    bool modificata = true;
    int chiamate = 0;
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
    m->Annulla();
    EXPECT_TRUE(m->GestioneAste.Elem(1, 10).Travatura.empty());
    EXPECT_THROW(in.ImpostaTravaturaReticolare(1, 1), vantor::EMovra); // a column
}
