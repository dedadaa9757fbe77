#include <gtest/gtest.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace nubrel;

namespace {

// The example building with a wall on every storey (between lines 1 and 2)
// and a free node on the roof; the journal is empty.
std::unique_ptr<TInputMovra> Edificio()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    for (int s = 1; s <= 3; ++s)
        m->InserisciMuro(1, 2, s, 30, 0, 1);
    TNodo libero;
    libero.Tipo = 1;
    libero.X = 250;
    libero.Z = static_cast<float>(m->DatiGenModello.getQuotaPiano(3));
    m->GestioneNodi.Inserisci(3, libero, 0, true);
    m->SvuotaStoria();
    return m;
}

std::string Errore(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

// Every level of the model agrees with the storey heights: nodes on the fixed
// lines, the column records and members, the walls.
void ControllaQuote(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello;
    const int nPiani = d.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= nPiani; ++s) {
        SCOPED_TRACE("piano " + std::to_string(s));
        const double q = d.getQuotaPiano(s), q0 = s > 0 ? d.getQuotaPiano(s - 1) : 0, h = d.getAltezzaPiano(s);
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
            EXPECT_NEAR(m.GestioneNodi.getNodo(s, f).Z, q, 1e-3);
        for (int f = 1; s > 0 && f <= m.FiliFissi.numFili(); ++f) {
            const TPilastro p = m.Pilastri.getPilastro(f, s);
            if (p.Sezione <= 0)
                continue;
            EXPECT_NEAR(p.QuotaIni, q0, 1e-3);
            EXPECT_NEAR(p.QuotaFin, q, 1e-3);
            EXPECT_NEAR(p.Altezza, h, 1e-3);
            const TAstaMovra a = m.GestioneAste.getAsta1(s, p.NumAsta);
            EXPECT_EQ(a.TipoAsta, TTipoAsta::Pilastro);
            EXPECT_EQ(a.Piano1, s - 1);
            EXPECT_EQ(a.Piano2, s);
        }
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const TMur w = m.Muri.getMuro(n, s);
            EXPECT_NEAR(w.Z1, q0, 1e-3);
            EXPECT_NEAR(w.Z2, q0, 1e-3);
            EXPECT_NEAR(w.Altezza, h, 1e-3);
        }
    }
}

} // namespace

// A new storey height re-levels the columns, walls and nodes of that storey
// and of every storey above; one undo brings all back, redo repeats it.
TEST(Piani, AltezzaNuovaRiallineaPilastriMuriENodi)
{
    struct Caso {
        int piano;
        float altezza;
    };
    const Caso casi[] = {{1, 400}, {2, 250}, {3, 500}, {1, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE("piano " + std::to_string(c.piano) + " alto " + std::to_string(c.altezza));
        const auto m = Edificio();
        const auto gemello = Edificio();
        const float zLibero = m->GestioneNodi.getNodo(3, 10).Z;
        m->ImpostaPiano(c.piano, "Piano", c.altezza);
        EXPECT_FLOAT_EQ(m->DatiGenModello.getAltezzaPiano(c.piano), c.altezza);
        ControllaQuote(*m);
        EXPECT_NEAR(m->GestioneNodi.getNodo(3, 10).Z, zLibero + c.altezza - 320, 1e-3);
        EXPECT_EQ(m->Pilastri.eHZero(5, c.piano), c.altezza == 0);

        m->Annulla();
        EXPECT_TRUE(m->DatiUguali(*gemello));
        EXPECT_FALSE(m->PuoAnnullare());
        m->Ripeti();
        ControllaQuote(*m);
        EXPECT_FLOAT_EQ(m->DatiGenModello.getAltezzaPiano(c.piano), c.altezza);
    }
}

TEST(Piani, EliminaPianoSpostaInBassoQuelliSopra)
{
    struct Caso {
        int piano;
        float altezzaPiano1; // storey 1 made different first, so levels really change
    };
    const Caso casi[] = {{3, 320}, {2, 400}, {1, 400}};
    for (const auto& c : casi) {
        SCOPED_TRACE("elimina " + std::to_string(c.piano));
        const auto m = Edificio();
        m->ImpostaPiano(1, "Piano 1", c.altezzaPiano1);
        m->SvuotaStoria();
        const auto gemello = Edificio();
        gemello->ImpostaPiano(1, "Piano 1", c.altezzaPiano1);
        gemello->SvuotaStoria();
        const std::string nomeSopra = gemello->DatiGenModello.getNomePiano(c.piano + 1);

        m->EliminaPiano(c.piano);
        const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
        EXPECT_EQ(d.NumPiani, 2);
        EXPECT_EQ(m->numPianiUsati(), 2);
        EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 3 * 12 + 2 * 9);
        EXPECT_EQ(m->SolaiMaglie.getNumElemsGlob(), 8);
        EXPECT_EQ(m->Carichi.getNumElemsGlob(), 2 * 6);
        EXPECT_EQ(m->Muri.getNumElemsGlob(), 2);
        EXPECT_EQ(m->GestioneNodi.numElementi(3), 0);
        if (c.piano < 3) {
            EXPECT_EQ(m->DatiGenModello.getNomePiano(c.piano), nomeSopra);
        }
        // Below the roof, the roof with its free node becomes storey 2.
        ASSERT_EQ(m->GestioneNodi.numElementi(2), c.piano < 3 ? 10 : 9);
        if (c.piano < 3) {
            EXPECT_NEAR(m->GestioneNodi.getNodo(2, 10).Z, m->DatiGenModello.getQuotaPiano(2), 1e-3);
        }
        ControllaQuote(*m);

        ASSERT_TRUE(m->PuoAnnullare());
        m->Annulla();
        EXPECT_TRUE(m->DatiUguali(*gemello));
        EXPECT_FALSE(m->PuoAnnullare());
        m->Ripeti();
        EXPECT_EQ(m->DatiGenModello.StrutturaDatiGenerali.NumPiani, 2);
        ControllaQuote(*m);
    }
}

// A storey is not deleted when a member left would lose one of its nodes:
// the model, the journal and the open group stay as they were.
TEST(Piani, EliminaPianoRifiutato)
{
    struct Caso {
        const char* nome;
        std::function<void(TInputMovra&)> prepara;
        int piano;
        std::string errore;
    };
    const Caso casi[] = {
        {"fondazione", [](TInputMovra&) {}, 0, "Il piano di fondazione non può essere eliminato"},
        {"oltre l'ultimo", [](TInputMovra&) {}, 4, "Il piano 4 non è stato definito"},
        {"nodo libero usato sopra",
         [](TInputMovra& m) {
             TNodo n;
             n.Tipo = 1;
             n.X = 250;
             n.Z = 640;
             const int libero = m.GestioneNodi.Inserisci(2, n, 0, true);
             TElementoAsta e;
             e.Asta.Filo1 = libero; e.Asta.Piano1 = 2;
             e.Asta.Filo2 = 5; e.Asta.Piano2 = 3;
             e.Asta.TipoAsta = TTipoAsta::Asta3D;
             m.GestioneAste.Inserisci(3, e, 0, true);
         },
         2, "Il piano 2 non può essere eliminato: l'asta 22 del piano 3 usa un suo nodo"},
        {"asta di un piano sotto",
         [](TInputMovra& m) {
             TElementoAsta e;
             e.Asta.Filo1 = 1; e.Asta.Piano1 = 1;
             e.Asta.Filo2 = 5; e.Asta.Piano2 = 2;
             e.Asta.TipoAsta = TTipoAsta::Asta3D;
             m.GestioneAste.Inserisci(1, e, 0, true);
         },
         2, "Il piano 2 non può essere eliminato: l'asta 22 del piano 1 usa un suo nodo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto m = Edificio();
        c.prepara(*m);
        m->SvuotaStoria();
        const auto gemello = Edificio();
        c.prepara(*gemello);
        m->ImpostaPiano(1, "Piano 1", 320, false); // an open group to keep
        EXPECT_EQ(Errore([&] { m->EliminaPiano(c.piano); }), c.errore);
        EXPECT_TRUE(m->DatiUguali(*gemello));
        EXPECT_TRUE(m->GruppoAperto());
        EXPECT_FALSE(m->PuoAnnullare());
    }
}

// Storey deletion inside a larger group: the group stays open until closed,
// and one undo takes back the whole group.
TEST(Piani, EliminaPianoNelGruppoAperto)
{
    const auto m = Edificio();
    const auto gemello = Edificio();
    EXPECT_FALSE(m->GruppoAperto());
    m->ImpostaPiano(1, "Piano 1", 350, false);
    m->EliminaPiano(3, false);
    EXPECT_TRUE(m->GruppoAperto());
    EXPECT_FALSE(m->PuoAnnullare());
    m->terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Piani, CodiceOperazione::EliminatiPiu));
    EXPECT_FALSE(m->GruppoAperto());
    ControllaQuote(*m);
    m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(Piani, SottoTipoAstaConAnnulla)
{
    const auto m = Edificio();
    m->GestioneAste.setSottoTipo(1, 1, TTipoElementoAsta::Controvento);
    EXPECT_EQ(m->GestioneAste.getAsta1(1, 1).SottoTipo, TTipoElementoAsta::Controvento);
    m->Annulla();
    EXPECT_EQ(m->GestioneAste.getAsta1(1, 1).SottoTipo, TTipoElementoAsta::Ordinaria);
    EXPECT_THROW(m->GestioneAste.setSottoTipo(1, 1, static_cast<TTipoElementoAsta>(8)), vantor::EMovra);
    EXPECT_THROW(m->GestioneAste.setSottoTipo(1, 99, TTipoElementoAsta::Arcareccio), vantor::ERangeError);
    EXPECT_FALSE(m->PuoAnnullare());
}

// A new model tells the windows to redraw, as one closed change with the
// archive code; there is nothing to undo afterwards.
TEST(Piani, NuovoFileNotificaLaModifica)
{
    const auto m = Edificio();
    m->ImpostaPiano(1, "Piano 1", 350, false);
    std::vector<std::pair<int32_t, bool>> notifiche;
    int pianiVisti = -1;
    m->OnModifica.Sottoscrivi([&](int32_t info, bool ultima) {
        notifiche.emplace_back(info, ultima);
        pianiVisti = m->numPianiUsati();
    });
    m->nuovoFile(false);
    ASSERT_EQ(notifiche.size(), 1u);
    EXPECT_EQ(notifiche[0], std::make_pair(GetEventoModifica_Info(CodiceElemento::Archivio, OperazioneNuovoArchivio), true));
    EXPECT_EQ(pianiVisti, 0);
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_FALSE(m->PuoRipetere());
    EXPECT_FALSE(m->GruppoAperto());
}
