// The floor type's data entered through the model input: the joists,
// girders, given bars and strengthening replace the type's in one undoable
// group keeping its number; data out of their range are refused with the
// reason and leave the model as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/model/UInputModello.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace movra;

namespace {

std::string ErroreTipoSolaio(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

} // namespace

TEST(SolaiTipoInput, ModificaDatiDelTipoConAnnulla)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TInputModello in(*m);
    const auto prima = m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0];
    auto t = prima;
    t.Solaio.Tipo = 12;
    t.Solaio.Interasse = 60;
    t.Solaio.LarghezzaTravetto = 12;
    t.Travetti = {0, 12, 12, 3500, 3000, 30, 4};
    t.Numero = 7; // the number stays the type's
    in.ModificaTipoSolaio(1, t);
    const auto& dopo = m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0];
    EXPECT_EQ(dopo.Numero, prima.Numero);
    EXPECT_EQ(dopo.Solaio.Tipo, 12);
    EXPECT_FLOAT_EQ(dopo.Travetti.MomServPerMetro, 3500);
    ASSERT_TRUE(m->PuoAnnullare());
    m->Annulla();
    EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0] == prima);

    struct TCaso {
        const char* cosa;
        std::function<void(nubrel::TTipoSolaio&)> f;
        const char* messaggio;
    };
    const TCaso casi[] = {
        {"interasse", [](auto& x) { x.Solaio.Tipo = 1; x.Solaio.Interasse = 10; x.Solaio.LarghezzaTravetto = 10; },
         "L'interasse delle nervature deve superare la loro larghezza"},
        {"soletta", [](auto& x) { x.Solaio.SpessoreSoletta = 30; }, "Lo spessore della soletta non può superare quello del solaio"},
        {"diametro", [](auto& x) { x.Ferri.dB = 3; }, "I diametri delle barre esistenti devono essere compresi tra 5 e 40 mm"},
        {"frazione", [](auto& x) { x.Ferri.aL = 1.5f; }, "Le lunghezze delle barre esistenti sono frazioni della luce, tra 0 e 1"},
        {"rinforzo", [](auto& x) { x.Rinforzo.Tipo = 13; },
         "Il rinforzo del solaio è 0 (nessuno), 20 (FRP), 21 (piatti in acciaio) o 22 (soletta collaborante)"},
        {"negativo", [](auto& x) { x.Travetti.Taob = -1; }, "I valori dei travetti precompressi del solaio non possono essere negativi"},
        {"non un numero", [](auto& x) { x.Rinforzo.PassoConnettori = std::nanf(""); },
         "I valori del rinforzo del solaio non possono essere negativi"},
        {"disegno negativo", [](auto& x) { x.Disegno.AllargamentoFasceSemipiene = -5; },
         "I valori del disegno del solaio non possono essere negativi"},
        {"tavolato negativo", [](auto& x) { x.LegnoCls.SpessoreTavolato = -20; },
         "I valori dei connettori e del tavolato del solaio non possono essere negativi"},
        {"connettore fuori campo", [](auto& x) { x.LegnoCls.InterasseConnLong = 40000; },
         "Gli interassi, il diametro e le lunghezze dei connettori non possono superare 10000 mm"},
        {"legno inesistente", [](auto& x) { x.LegnoCls.NumLegnoTravi = 11; },
         "Il numero del materiale legno deve essere compreso tra 0 (non dato) e 10"},
        {"nessun connettore per fila", [](auto& x) { x.LegnoCls.NumFile = 0; },
         "I connettori di una fila devono essere da 1 a 10"},
    };
    for (const auto& c : casi) {
        auto x = prima;
        c.f(x);
        EXPECT_EQ(ErroreTipoSolaio([&] { in.ModificaTipoSolaio(1, x); }), c.messaggio) << c.cosa;
        EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0] == prima) << c.cosa;
    }
    EXPECT_EQ(ErroreTipoSolaio([&] { in.ModificaTipoSolaio(2, prima); }), "Il tipo di solaio 2 non esiste");
}

// How the floor is drawn (block length, rib width, timber joist height but
// that of a timber-concrete floor, whose check reads it) is read by the
// formwork plans alone: changing only that leaves the
// calculation and the checks of the model current; a change of any field the
// calculation or the checks read still makes them stale.
TEST(SolaiTipoInput, CampiDelDisegnoNonInvalidanoIlCalcolo)
{
    struct TCaso {
        const char* cosa;
        std::function<void(nubrel::TTipoSolaio&)> f;
        bool resta;
        uint8_t tipo = 1; // the example's floor kind
    };
    const TCaso casi[] = {
        {"lunghezza pignatta", [](auto& x) { x.Disegno.LunghezzaPignatta = 25; }, true},
        {"nervatura trasversale", [](auto& x) { x.Disegno.LarghezzaNervTrasversale = 12; }, true},
        {"travetto in legno", [](auto& x) { x.Disegno.AltezzaTravettoLegno = 20; }, true},
        {"tutti e tre", [](auto& x) { x.Disegno = {40, 15, 18, 0}; }, true},
        {"nulla", [](auto&) {}, true},
        {"spessore", [](auto& x) { x.Solaio.Spessore += 2; }, false},
        {"carico variabile", [](auto& x) { x.Q += 50; }, false},
        {"disegno e G2", [](auto& x) { x.Disegno.LunghezzaPignatta = 25; x.G2 += 10; }, false},
        {"ferri esistenti", [](auto& x) { x.Ferri.dB = 12; }, false},
        {"interasse dei puntelli", [](auto& x) { x.Disegno.PassoPuntelli = 100; }, false},
        {"allargamento nelle fasce semipiene", [](auto& x) { x.Disegno.AllargamentoFasceSemipiene = 20; }, false},
        {"disegno e allargamento", [](auto& x) { x.Disegno = {40, 15, 18, 20}; }, false},
        {"connettori legno-cls", [](auto& x) { x.LegnoCls.InterasseConnLong = 120; }, false},
        // A timber-concrete floor's beams are as deep as drawn.
        {"travi di un solaio legno-cls", [](auto& x) { x.Disegno.AltezzaTravettoLegno = 20; }, false, 13},
        {"pignatte di un solaio legno-cls", [](auto& x) { x.Disegno.LunghezzaPignatta = 25; }, true, 13},
    };
    for (const auto& c : casi) {
        auto m = std::make_unique<nubrel::TInputMovra>();
        nubrel::CreaEdificioEsempio(*m);
        auto& s = m->DatiGenModello.StrutturaDatiGenerali.Stati;
        s.StatoCalcolo = s.StatoVerifiche = s.StatoMeccanismiLocali = s.StatoGraficizzazione = s.StatoUnioniForza = 2;
        // As the program does: every closed group goes to the change manager.
        m->OnModifica.Sottoscrivi([&](int32_t info, bool ultima) { GestisciModificaModello(*m, info, ultima, {}); });
        TInputModello in(*m);
        auto t = m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0];
        t.Solaio.Tipo = c.tipo;
        if (c.tipo != m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Solaio.Tipo) {
            // The kind set first on its own, the calculation then current
            // again: only the case's change is looked at.
            in.ModificaTipoSolaio(1, t);
            s.StatoCalcolo = s.StatoVerifiche = s.StatoMeccanismiLocali = s.StatoGraficizzazione = s.StatoUnioniForza = 2;
        }
        c.f(t);
        in.ModificaTipoSolaio(1, t);
        EXPECT_TRUE(m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Disegno == t.Disegno) << c.cosa;
        const int atteso = c.resta ? 2 : 0;
        EXPECT_EQ(s.StatoCalcolo, atteso) << c.cosa;
        EXPECT_EQ(s.StatoVerifiche, atteso) << c.cosa;
        EXPECT_EQ(s.StatoMeccanismiLocali, atteso) << c.cosa;
        EXPECT_EQ(s.StatoGraficizzazione, atteso) << c.cosa;
        EXPECT_EQ(s.StatoUnioniForza, atteso) << c.cosa;
    }
}
