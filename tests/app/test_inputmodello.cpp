// Model input without the window: value parsing, the checks with their
// Italian messages, one undo group per input, and the host's answers to the
// model's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/model/UInputModello.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using namespace movra;
using nubrel::TInputMovra;

namespace {

// Builds the example building from scratch on each call. Two calls give models that DatiUguali
// finds equal, which is why the tests can keep a second one as an untouched twin and compare
// against it after an input, an undo or a refusal.
std::unique_ptr<TInputMovra> Esempio()
{
    auto m = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    return m;
}

// Runs f and turns its outcome into text: the message of an EMovra, or "(accettato)" when nothing
// is thrown. An input that is accepted by mistake therefore shows up as a plain string mismatch.
// Other exception types are not caught here and fail the test through gtest.
std::string Errore(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

// Counts the change notices that close a group.
struct TContaGruppi {
    // The subscription keeps the address of this object, so a counter has to stay where it was
    // built for as long as the model raises notices. Groups closed before it is built are not
    // counted, which is why the tests create it after their preparation steps.
    explicit TContaGruppi(TInputMovra& m)
    {
        m.OnModifica.Sottoscrivi([this](int32_t info, bool ultima) {
            // One input may raise several notices, and the one with ultima true closes the group.
            // Counting just that one makes gruppi the number of groups, with ultimoInfo the info
            // word of the last one closed.
            if (ultima) {
                ++gruppi;
                ultimoInfo = info;
            }
        });
    }
    int gruppi = 0;
    int32_t ultimoInfo = 0;
};

// Replaces the dialogs with scripted ones for the life of the object and puts the former ones back
// in the destructor, so a test that fails half way through still leaves the next test with the
// dialogs it expects.
struct TDialoghiTest {
    TDialoghiTest()
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // The plain pointer is taken before the move, because d is empty afterwards. It does not
        // own the scripted dialogs: the installation holds them, so script is good for as long as
        // this object lives.
        script = d.get();
        precedente = vantor::InstallaDialoghi(std::move(d));
    }
    ~TDialoghiTest() { vantor::InstallaDialoghi(std::move(precedente)); }
    vantor::TDialoghiScriptati* script = nullptr;
    std::unique_ptr<vantor::Dialoghi> precedente;
};

} // namespace

// Point and comma both serve as the decimal mark, and blanks around the value are dropped.
// Refusals carry the field's name, so one parser can serve many fields and still tell the user
// which of them is wrong.
TEST(InputModello, LeggeNumeriConPuntoOVirgola)
{
    EXPECT_DOUBLE_EQ(LeggiNumero("3.5", "x"), 3.5);
    EXPECT_DOUBLE_EQ(LeggiNumero(" 3,5 ", "x"), 3.5);
    EXPECT_DOUBLE_EQ(LeggiNumero("-2e2", "x"), -200);
    EXPECT_DOUBLE_EQ(LeggiNumero("+7", "x"), 7);
    EXPECT_EQ(LeggiIntero(" 12 ", "n"), 12);
    // In a list the hyphen and the comma are separators, unlike in a single number: "1-2-5-4"
    // gives four positive numbers, not 1 followed by negatives, and "1, 2 ;3" shows that commas,
    // semicolons and blanks can be mixed.
    EXPECT_EQ(LeggiElencoInteri("1-2-5-4", "fili"), (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(LeggiElencoInteri("1, 2 ;3", "fili"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Errore([] { LeggiNumero("", "altezza"); }), "Manca il valore di altezza");
    // "nan" and "inf" are in the list because the standard C and C++ conversions read them as
    // numbers, so the parser has to turn them down itself. "1.2.3" and "3 cm" begin with a good
    // number and check that leftover text is refused and not dropped. The message quotes the text
    // as it was typed.
    for (const char* t : {"abc", "1.2.3", "nan", "inf", "3 cm"})
        EXPECT_EQ(Errore([&] { LeggiNumero(t, "altezza"); }),
                  std::string("Il valore di altezza non è un numero valido: \"") + t + "\"")
            << t;
    EXPECT_EQ(Errore([] { LeggiIntero("2.5", "filo"); }), "Il valore di filo non è un numero intero valido: \"2.5\"");
}

// Every refused input leaves the model exactly as it was and opens no group.
TEST(InputModello, ValoriNonValidiRifiutatiSenzaToccareIlModello)
{
    auto m = Esempio();
    // The twin is never edited in this test. It is the reference for DatiUguali after each refused
    // input.
    const auto gemello = Esempio();
    TInputModello in(*m);
    TContaGruppi conta(*m);

    vantor2::TSezione forma;
    // The base record has a material and positive sizes, so its unknown letter 'X' is what gets it
    // refused. The copies below each repair the shape and break one other thing: a zero size, a
    // name already in use, or the proportions of a T.
    forma.Forma = 'X'; forma.Nome = "Strana"; forma.NumMateriale = forma.NumMateriale2 = 1; forma.D[1] = forma.D[2] = 30;
    vantor2::TSezione piatta = forma;
    piatta.Forma = 'R'; piatta.D[2] = 0;
    vantor2::TSezione doppia = forma;
    doppia.Forma = 'R'; doppia.Nome = "Trave 30x50";
    vantor2::TSezione ti = forma;
    // The T has four sizes above zero, so it passes the check on null dimensions and reaches the
    // one that compares flange and web.
    ti.Forma = 'T'; ti.Nome = "T"; ti.D[1] = 40; ti.D[2] = 50; ti.D[3] = 30; ti.D[4] = 10;
    // The three general-data records start from the model's own values and spoil one field each.
    // Starting from an empty record could trip an earlier check and give a different message.
    TDatiGeneraliInput senzaSuolo = LeggiDatiGenerali(m->DatiGenModello.StrutturaDatiGenerali);
    senzaSuolo.CategoriaSuolo = 0;
    TDatiGeneraliInput agAlta = LeggiDatiGenerali(m->DatiGenModello.StrutturaDatiGenerali);
    // Index 3 of ag is the one the message calls SLC. The value 2 lies above the 1.5 g limit
    // quoted there.
    agAlta.ag[3] = 2;
    TDatiGeneraliInput qBasso = LeggiDatiGenerali(m->DatiGenModello.StrutturaDatiGenerali);
    qBasso.qX = 0.5;
    nubrel::TTipoSolaio sottile;
    sottile.Solaio.Nome = "Sottile"; sottile.Solaio.Spessore = 2; sottile.Solaio.NumMatCls = 1;

    // Each row holds a call to run later, the exact message it must give and a label for the
    // failure output. The lambdas capture by reference, so the records above must outlive the
    // loop. Some rows show rules that are easy to lose: beam 2-1 duplicates 1-2, since the order
    // of the lines does not count; a NaN fck has to be caught although a plain "fck <= 0" test is
    // false for it; and 16.649 is refused against 16.64 although it is slightly larger.
    const struct {
        const char* cosa;
        std::function<void()> f;
        std::string messaggio;
    } casi[] = {
        {"altezza zero", [&] { in.AggiungiPiano("Piano 4", 0); }, "L'altezza del piano deve essere maggiore di zero"},
        {"altezza negativa", [&] { in.AggiungiPiano("Piano 4", -10); }, "L'altezza del piano deve essere maggiore di zero"},
        {"altezza enorme", [&] { in.AggiungiPiano("Piano 4", 20000); }, "L'altezza del piano non può superare 10000 cm"},
        {"nome vuoto", [&] { in.AggiungiPiano("  ", 300); }, "Il nome del piano non può essere vuoto"},
        {"piano inesistente", [&] { in.ModificaPiano(5, "Piano 5", 300); }, "Il piano deve essere compreso tra 1 e 3"},
        {"filo doppio", [&] { in.AggiungiFiloFisso(500, 450); }, "Esiste già il filo fisso 5 in questa posizione"},
        {"filo inesistente", [&] { in.InserisciPilastro(10, 1, 1); }, "Il filo fisso 10 non esiste (fili da 1 a 9)"},
        {"pilastro doppio", [&] { in.InserisciPilastro(1, 1, 1); }, "Esiste già un pilastro sul filo 1 al piano 1"},
        {"pilastro in fondazione", [&] { in.InserisciPilastro(1, 0, 1); }, "Il piano deve essere compreso tra 1 e 3"},
        {"sezione inesistente", [&] { in.InserisciTrave(1, 5, 1, 7); }, "La sezione 7 non esiste (tipologie da 1 a 2)"},
        {"trave su un filo", [&] { in.InserisciTrave(1, 1, 1, 2); }, "Una trave deve collegare due fili fissi diversi"},
        {"trave doppia", [&] { in.InserisciTrave(2, 1, 1, 2); }, "Esiste già una trave tra i fili 2 e 1 al piano 1"},
        {"muro senza spessore", [&] { in.InserisciMuro(1, 5, 1, 0, 0, 1); }, "Lo spessore del muro deve essere maggiore di zero"},
        {"muro materiale 11", [&] { in.InserisciMuro(1, 5, 1, 30, 0, 11); }, "Il numero del materiale deve essere compreso tra 1 e 10"},
        {"solaio di due fili", [&] { in.InserisciSolaio({1, 2}, 1, 1, false); }, "Un solaio deve avere almeno 3 vertici"},
        {"solaio allineato", [&] { in.InserisciSolaio({1, 2, 3}, 1, 1, false); }, "I fili fissi del solaio sono allineati: il contorno non racchiude un'area"},
        {"solaio filo doppio", [&] { in.InserisciSolaio({1, 2, 5, 2}, 1, 1, false); }, "Il filo fisso 2 compare due volte nel contorno del solaio"},
        {"tipo di solaio", [&] { in.InserisciSolaio({1, 2, 5, 4}, 1, 3, false); }, "Il tipo di solaio 3 non esiste (tipi da 1 a 1)"},
        {"asta inesistente", [&] { in.CaricoRipartitoAsta(1, 99, 1, 5); }, "L'asta 99 del piano 1 non esiste"},
        {"azione del carico", [&] { in.CaricoRipartitoAsta(1, 10, 9, 5); }, "Tipo di carico non valido: permanente strutturale, permanente non strutturale o variabile"},
        {"carico senza luce", [&] { in.InserisciCaricoSolaio(1, 4, 1, 1, 0, 0); }, "Indicare la luce del solaio su almeno un lato"},
        {"carico doppio", [&] { in.InserisciCaricoSolaio(1, 2, 1, 1, 450, 0); }, "Esiste già un carico tra i fili 1 e 2 al piano 1"},
        {"forma", [&] { in.AggiungiSezione(forma); }, "Forma della sezione non valida: usare R, C, T, L o I"},
        {"dimensione nulla", [&] { in.AggiungiSezione(piatta); }, "Le dimensioni della sezione devono essere maggiori di zero"},
        {"nome di sezione doppio", [&] { in.AggiungiSezione(doppia); }, "Esiste già una sezione di nome \"Trave 30x50\""},
        {"ala stretta", [&] { in.AggiungiSezione(ti); }, "L'ala della sezione a T deve essere larga almeno quanto l'anima"},
        {"Rck", [&] { in.ImpostaCls(1, 25, 20); }, "La resistenza cubica Rck deve essere maggiore di fck"},
        {"calcestruzzo 11", [&] { in.ImpostaCls(11, 25, 30); }, "Il numero del materiale deve essere compreso tra 1 e 10"},
        {"fck non numerico", [&] { in.ImpostaCls(1, std::nan(""), 30); }, "La resistenza caratteristica fck deve essere maggiore di zero"},
        {"Rck nulla", [&] { in.ImpostaCls(1, 16.67, 0); }, "La resistenza cubica Rck deve essere maggiore di zero"},
        {"Rck arrotondata sotto fck", [&] { in.ImpostaCls(1, 16.64, 16.649); }, "La resistenza cubica Rck deve essere maggiore di fck"},
        {"tipo di solaio sottile", [&] { in.AggiungiTipoSolaio(sottile); }, "Lo spessore del solaio deve essere compreso tra 4 e 200 cm"},
        {"suolo", [&] { in.ImpostaDatiGenerali(senzaSuolo); }, "Per un sito sismico scegliere la categoria di sottosuolo"},
        {"ag", [&] { in.ImpostaDatiGenerali(agAlta); }, "L'accelerazione ag di SLC deve essere compresa tra 0 e 1.5 g"},
        {"q", [&] { in.ImpostaDatiGenerali(qBasso); }, "I fattori di comportamento devono essere compresi tra 1 e 8"},
        {"nodo", [&] { in.EliminaElemento(TTipoElementoPianta::Nodo, 1, 1); }, "Un nodo si elimina con gli elementi che lo usano"},
        {"nodo inesistente", [&] { in.CaricoNodale(1, 99, 1, 0, 0, 5); }, "Il nodo 99 del piano 1 non esiste"},
        {"azione utente", [&] { in.CaricoNodale(1, 5, 2, 0, 0, 5); }, "L'azione utente 2 non è stata definita"},
    };
    for (const auto& c : casi) {
        // The comparison with the twin sits inside the loop, so a refusal that left something
        // behind is reported with its own label and not at the end of the whole table.
        EXPECT_EQ(Errore(c.f), c.messaggio) << c.cosa;
        EXPECT_TRUE(m->DatiUguali(*gemello)) << c.cosa;
    }
    EXPECT_EQ(conta.gruppi, 0);
    // No undo step may exist either: a refused input that left one would make the user's next undo
    // appear to do nothing.
    EXPECT_FALSE(m->PuoAnnullare());
}

// The bars of a composite section type: set in one group that one undo
// takes away, cleared with a count of 0; impossible bars, or a type of
// another shape, refused with their message and the model untouched.
TEST(InputModello, BarreDellaSezioneComposta)
{
    auto m = Esempio();
    vantor2::TSezione k;
    // Shape 'K' is the one the bar input accepts. Type 1 of the example has another shape and
    // serves as the refusal case in the table.
    k.Forma = 'K';
    k.Nome = "HE 200 B";
    k.NumMateriale = k.NumMateriale2 = 1;
    k.D[1] = k.D[2] = 40;
    // The type is added straight on the model, before the counter is subscribed, so this step does
    // not enter conta.gruppi.
    const int tipo = m->AggiungiTipologia(k);
    // The twin needs the same extra type, otherwise DatiUguali would be false from the start and
    // the refusals could not be checked.
    const auto gemello = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*gemello);
    gemello->AggiungiTipologia(k);
    TInputModello in(*m);
    TContaGruppi conta(*m);
    // The three numbers are the bar count, the diameter in mm and the cover in cm. The bounds are
    // traced on the 40 cm section: a cover of 0 does not exceed the radius of a 16 mm bar, and a
    // cover of 20 is exactly half of 40 and is refused too, so the upper limit itself is excluded.
    const struct {
        const char* cosa;
        int tipo;
        vantor2::TFerriSezioneComposta f;
        std::string messaggio;
    } casi[] = {
        {"non composta", 1, {8, 16, 4}, "La sezione 1 non è una sezione composta acciaio-calcestruzzo"},
        {"tre barre", tipo, {3, 16, 4}, "Il numero delle barre della sezione composta deve essere 0 oppure compreso tra 4 e 200"},
        {"diametro", tipo, {8, 50, 4}, "Il diametro delle barre della sezione composta deve essere compreso tra 6 e 40 mm"},
        {"copriferro nullo", tipo, {8, 16, 0},
         "Il copriferro delle barre della sezione composta deve superare il loro raggio e restare entro metà del lato "
         "minore della sezione (40 cm)"},
        {"copriferro oltre metà", tipo, {8, 16, 20},
         "Il copriferro delle barre della sezione composta deve superare il loro raggio e restare entro metà del lato "
         "minore della sezione (40 cm)"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Errore([&] { in.ImpostaFerriSezioneComposta(c.tipo, c.f); }), c.messaggio) << c.cosa;
        EXPECT_TRUE(m->DatiUguali(*gemello)) << c.cosa;
    }
    EXPECT_EQ(conta.gruppi, 0);
    in.ImpostaFerriSezioneComposta(tipo, {8, 16, 4});
    // The count is still 1 after the five refusals above, so the accepted call is the one that
    // opened a group.
    EXPECT_EQ(conta.gruppi, 1);
    EXPECT_EQ(m->EditorTipologie.Tipologia(tipo).FerriComposta, (vantor2::TFerriSezioneComposta{8, 16, 4}));
    // The undo takes the bars away and leaves the type in place: Tipologia(tipo) is still read on
    // the next line and holds the default bar record.
    m->Annulla();
    EXPECT_EQ(m->EditorTipologie.Tipologia(tipo).FerriComposta, vantor2::TFerriSezioneComposta{});
    m->Ripeti();
    EXPECT_EQ(m->EditorTipologie.Tipologia(tipo).FerriComposta.Numero, 8);
    // With a count of 0 the diameter 16 and the cover 4 are not stored: the record must equal a
    // default one. A cleared section thus compares equal to one that never had bars.
    in.ImpostaFerriSezioneComposta(tipo, {0, 16, 4});
    EXPECT_EQ(m->EditorTipologie.Tipologia(tipo).FerriComposta, vantor2::TFerriSezioneComposta{});
}

// A storey, a column and a beam: each input is one group, one undo removes it.
TEST(InputModello, OgniInputUnGruppoCheUnAnnullaToglie)
{
    auto m = Esempio();
    auto gemello = Esempio();
    // The twin gets its own input object, so that the same storey can be added to it directly and
    // compared with what the redo rebuilds in m.
    TInputModello in(*m), inGemello(*gemello);
    TContaGruppi conta(*m);

    // The example has three storeys, so the new one is number 4. The returned number is what later
    // calls use to refer to it.
    EXPECT_EQ(in.AggiungiPiano("Copertura", 280), 4);
    EXPECT_EQ(conta.gruppi, 1);
    EXPECT_EQ(m->DatiGenModello.StrutturaDatiGenerali.NumPiani, 4);
    // The three storeys below are 320 cm each, so the new level stands at 3 * 320 + 280 = 1240 cm.
    // Node 5 already exists on storey 4 before a column or a beam is placed there.
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(4, 5).Z, 4 * 320 - 320 + 280);
    m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));
    // A redo must give the same data as making the input anew, so the twin receives the input
    // itself and the two models are compared whole.
    m->Ripeti();
    inGemello.AggiungiPiano("Copertura", 280);
    EXPECT_TRUE(m->DatiUguali(*gemello));

    const int pilastro = in.InserisciPilastro(5, 4, 1);
    EXPECT_EQ(conta.gruppi, 4); // the undo and the redo raised one each
    // InserisciPilastro returns the member's number. The column record, found by fixed line and
    // storey, points to the member through NumAsta, and both sides of that link are checked here.
    EXPECT_EQ(m->Pilastri.getPilastro(5, 4).NumAsta, pilastro);
    EXPECT_EQ(m->GestioneAste.getAsta1(4, pilastro).TipoAsta, nubrel::TTipoAsta::Pilastro);
    const int trave = in.InserisciTrave(4, 5, 4, 2);
    // The beam was entered as 4-5 and is looked up as 5-4: the search ignores the order of the two
    // lines. It answers with the beam's number on the storey, and with 0 when there is none, as
    // after the undo below.
    EXPECT_EQ(m->Travi.getNumTraveFF(5, 4, 4), 1);
    EXPECT_EQ(conta.gruppi, 5);
    // Bits 8 to 15 of the info word carry the element code. The general-data test reads the field
    // groups from the eight bits above them.
    EXPECT_EQ(((conta.ultimoInfo >> 8) & 0xFF), nubrel::CodiceElemento::Aste);

    m->Annulla(); // the beam
    EXPECT_EQ(m->Travi.getNumTraveFF(4, 5, 4), 0);
    // The beam was the last member added on storey 4, so without it the count falls back to the
    // number before its own.
    EXPECT_EQ(m->GestioneAste.numElementi(4), trave - 1);
    m->Annulla(); // the column
    // With both members undone, the storey added by the redo is still there, and the twin has that
    // storey too. This is why the two models match at this point and not the bare example.
    EXPECT_TRUE(m->DatiUguali(*gemello));

    in.CaricoNodale(3, 5, 1, 0, 0, -1000);
    // The first index is the user action, the second the component counted from 1, so the last of
    // the three values passed lands in [1][3].
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 5).Forze[1][3], -1000);
    m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));
}

// Builds a small one-storey model through the input object alone, in the order the inputs depend
// on one another: storey, fixed lines, section, material, floor type, then the members and loads
// that refer to these by number.
TEST(InputModello, PannelliDelModelloCompleti)
{
    auto m = std::make_unique<TInputMovra>();
    TInputModello in(*m);
    in.AggiungiPiano("Terra", 300);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 500.0}, {0.0, 500.0}})
        in.AggiungiFiloFisso(x, y);
    vantor2::TSezione s;
    s.Forma = 'R'; s.Nome = "40x40"; s.NumMateriale = s.NumMateriale2 = 1; s.D[1] = s.D[2] = 40;
    EXPECT_EQ(in.AggiungiSezione(s), 1);
    in.ImpostaCls(1, 30, 37);
    // The name is made from the two strengths passed in, 30 and 37. It is read again after the
    // undo below, to show that undoing the mark leaves the class in place.
    EXPECT_EQ(m->EditorMateriali.Cls(1).Nome, "C30/37");
    // Marked from tests, then new again; only concretes and bar steels.
    in.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, true);
    EXPECT_TRUE(m->EditorMateriali.Esistente(vantor2::TTipoMateriale::Cls, 1));
    m->Annulla();
    EXPECT_FALSE(m->EditorMateriali.Esistente(vantor2::TTipoMateriale::Cls, 1));
    EXPECT_EQ(m->EditorMateriali.Cls(1).Nome, "C30/37");
    // Masonry is refused for its kind although number 1 is in range, while bar steel is an
    // accepted kind and is refused for number 11. The two lines check separate conditions.
    EXPECT_THROW(in.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::Muratura, 1, true), vantor::EMovra);
    EXPECT_THROW(in.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 11, true), vantor::EMovra);
    // With FC and the tests' mean: one undo step; a record the model cannot
    // store refused and nothing changed; a stored FC past LC1's 1.35 warned.
    in.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, vantor2::TMaterialeEsistente{true, 1.2f, 200.0f});
    EXPECT_EQ(m->EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, 1),
              (vantor2::TMaterialeEsistente{true, 1.2f, 200.0f}));
    // Each record differs from the accepted one in one value: an FC too low, an FC too high, a
    // negative mean. The read after the loop shows that the stored 1.2 has survived the three of
    // them.
    for (const auto rifiutato : {vantor2::TMaterialeEsistente{true, 0.8f, 200.0f}, {true, 2.5f, 200.0f}, {true, 1.2f, -5.0f}})
        EXPECT_THROW(in.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, rifiutato), vantor::EMovra);
    EXPECT_FLOAT_EQ(m->EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, 1).FC, 1.2f);
    // One undo must take away the mark, the FC and the mean together. It would fail to do so if
    // one of the refused calls above had left a step of its own.
    m->Annulla();
    EXPECT_FALSE(m->EditorMateriali.Esistente(vantor2::TTipoMateriale::Cls, 1));
    // The limit 1.35 itself gives no warning; 1.5 does, with the factor written with two decimals.
    // The warning is a separate text from the refusal: 1.5 is only warned about, while 2.5 was
    // refused above.
    for (const float fc : {1.0f, 1.2f, 1.35f})
        EXPECT_EQ(movra::AvvisoMaterialeEsistente({true, fc, 200.0f}), "") << fc;
    EXPECT_NE(movra::AvvisoMaterialeEsistente({true, 1.5f, 200.0f}).find("FC = 1.50"), std::string::npos);
    // A material that is not marked as existing gives no warning, even with the FC that raised one
    // on the line above.
    EXPECT_EQ(movra::AvvisoMaterialeEsistente({false, 1.5f, 0.0f}), "");
    nubrel::TTipoSolaio t;
    t.Solaio.Nome = "Soletta 20"; t.Solaio.Spessore = 20; t.Solaio.PesoProprio = 500; t.Solaio.NumMatCls = 1; t.G2 = 150; t.Q = 200;
    EXPECT_EQ(in.AggiungiTipoSolaio(t), 1);
    for (int f = 1; f <= 4; ++f)
        in.InserisciPilastro(f, 1, 1);
    in.InserisciTrave(1, 2, 1, 1);
    const int muro = in.InserisciMuro(3, 4, 1, 25, 0, 1);
    // The 300 is not among the values passed to InserisciMuro: the wall has taken the height of
    // its storey.
    EXPECT_FLOAT_EQ(m->Muri.getMuro(muro, 1).Altezza, 300);
    const int solaio = in.InserisciSolaio({1, 2, 3, 4}, 1, 1, false);
    // The thickness comes from floor type 1, set to 20 above, and is copied into the floor's own
    // record.
    EXPECT_FLOAT_EQ(m->SolaiMaglie.getMaglia(solaio, 1).Spessore, 20);
    // The area is in cm²: 600 * 500 = 300,000. The description further down shows the same floor
    // as 30 m², which is that figure divided by 10,000.
    EXPECT_DOUBLE_EQ(m->SolaiMaglie.getArea(solaio, 1), 600.0 * 500.0);
    // Storey 0 is accepted here for a raft, the last argument being true, whereas a column on
    // storey 0 is refused in the test of invalid values. The raft is kept in SolaiPlatee, apart
    // from the floors, with its own numbering.
    const int platea = in.InserisciSolaio({1, 2, 3, 4}, 0, 1, true);
    EXPECT_EQ(m->SolaiPlatee.getMaglia(platea, 0).PlateaFondazione, 1);
    in.CaricoRipartitoAsta(1, m->Travi.getTrave(1, 1).NumAsta, 14, 800);
    // Load type 14 is stored in G2Ini. The load is entered as a positive 800 and stored as -800 in
    // the global z direction, so a sign slip here would turn the load upwards.
    EXPECT_FLOAT_EQ(m->GestioneAste.getAsta1(1, m->Travi.getTrave(1, 1).NumAsta).G2Ini.QzGlob, -800);
    EXPECT_EQ(in.InserisciCaricoSolaio(1, 2, 1, 1, 0, 500), 1);

    // The descriptions are checked by fragments and not as whole texts, so rows can be added or
    // moved without touching this test, as long as these values and their units stay.
    const std::string d = DescriviElemento(*m, TTipoElementoPianta::Pilastro, 1, 1);
    EXPECT_NE(d.find("Filo fisso 1"), std::string::npos) << d;
    EXPECT_NE(d.find("1 - 40x40"), std::string::npos) << d;
    EXPECT_NE(d.find("Altezza = 300 cm"), std::string::npos) << d;
    EXPECT_NE(DescriviElemento(*m, TTipoElementoPianta::Solaio, 1, solaio).find("Area = 30 m²"), std::string::npos);

    in.EliminaElemento(TTipoElementoPianta::Muro, 1, muro);
    EXPECT_EQ(m->Muri.numElementi(1), 0);
    in.EliminaElemento(TTipoElementoPianta::Pilastro, 1, 1);
    // Deleting a column does not remove the entry for its fixed line: the entry stays and section
    // 0 means that no column is there. Code that walks the columns has to test Sezione for this
    // reason.
    EXPECT_EQ(m->Pilastri.getPilastro(1, 1).Sezione, 0);
    m->Annulla();
    EXPECT_EQ(m->Pilastri.getPilastro(1, 1).Sezione, 1);
}

// General-data changes carry the field groups that changed, which decide the
// preference resets.
TEST(InputModello, DatiGeneraliConICampiModificati)
{
    auto m = Esempio();
    TInputModello in(*m);
    TContaGruppi conta(*m);
    // The input works on a full copy of the editable data. Fields left as read compare equal to
    // the stored ones, so they do not show up among the modified groups.
    auto g = LeggiDatiGenerali(m->DatiGenModello.StrutturaDatiGenerali);
    g.ClasseUso = 3;
    g.TipoAnalisi = 0;
    in.ImpostaDatiGenerali(g);
    EXPECT_EQ(conta.gruppi, 1);
    EXPECT_EQ((conta.ultimoInfo >> 8) & 0xFF, nubrel::CodiceElemento::DatiGenerali);
    // Bits 16 to 23 are a mask with one bit for each modified field group. The class of use is
    // group 2 and the analysis type group 4, giving 4 + 16 = 20.
    EXPECT_EQ((conta.ultimoInfo >> 16) & 0xFF, (1 << 2) | (1 << 4));
    const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    EXPECT_EQ(d.Sito.ClasseUso, 3);
    EXPECT_EQ(d.Codici.TipoAnalisiOriz, nubrel::TTipoAnalisi::Statica);
    // Applying the general data also marks them as entered, a flag that is not part of the record
    // passed in.
    EXPECT_EQ(d.Stati.DatiGeneraliInseriti, 1);

    g.Normativa = vantor::TNormativa::DM2008;
    // d refers to the model's own data, which already hold the first change, so just the code
    // differs now. The function compares and applies nothing, which is why the next call still
    // lists group 1 together with the ductility class, group 5.
    EXPECT_EQ(CampiDatiGeneraliModificati(d, g), std::vector<int>{1});
    g.ClasseDuttilita = 1;
    EXPECT_EQ(CampiDatiGeneraliModificati(d, g), (std::vector<int>{1, 5}));
}

// The bracing control is an analysis option of the general data: one undo
// group, the option byte kept apart from the switch.
TEST(InputModello, ControlloControventiNeiDatiGenerali)
{
    auto m = Esempio();
    TInputModello in(*m);
    // A reference to the live data, not a copy: the checks below read the new values after each
    // input and after the undo without fetching the record again.
    const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    auto g = LeggiDatiGenerali(d);
    EXPECT_FALSE(g.ControlloIeT);
    g.ControlloIeT = true;
    g.IeTUnGruppoAllaVolta = true;
    // Two fields were changed but they belong to the same group, so 4 appears once.
    EXPECT_EQ(CampiDatiGeneraliModificati(d, g), std::vector<int>{4});
    in.ImpostaDatiGenerali(g);
    EXPECT_EQ(d.ControlloIeT.Esegui, 1);
    EXPECT_EQ(d.ControlloIeT.Opzione, 1);
    EXPECT_TRUE(LeggiDatiGenerali(d).IeTUnGruppoAllaVolta);
    // Switching off the option alone must leave Esegui at 1. If both were kept in one value,
    // clearing the option could switch off the control as well.
    g.IeTUnGruppoAllaVolta = false;
    in.ImpostaDatiGenerali(g);
    EXPECT_EQ(d.ControlloIeT.Esegui, 1);
    EXPECT_EQ(d.ControlloIeT.Opzione, 0);
    // Just the last input is undone, so the option returns to 1, the value of the first input, and
    // not to its initial state.
    m->Annulla();
    EXPECT_EQ(d.ControlloIeT.Opzione, 1);
}

// The cut-wall option of the general data: set as an analysis option in
// one undo group, kept in the file and read back, and honoured by the
// mesh of the reopened model. A 20 cm wall under the example's first-storey
// beam 1-2 (30x50) is meshed up to 50 cm below the beam's line; the 50 cm
// strip above it is a group of its own, weightless, tying the wall to the
// beam (the mesh's own tests hold the strip's stiffness and equilibrium).
TEST(InputModello, PareteTagliataDaiDatiGeneraliNelFileENellaMesh)
{
    namespace fs = std::filesystem;
    // The test has a folder of its own and empties it first, so files left by an interrupted run
    // cannot be read in place of the ones written here.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "inputmodello_taglio_pareti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto m = Esempio();
    TInputModello in(*m);
    // The wall is inserted before the counter exists, so conta.gruppi below counts the option's
    // change and nothing else.
    const int muro = in.InserisciMuro(1, 2, 1, 20, 0, 1);
    TContaGruppi conta(*m);
    const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    auto g = LeggiDatiGenerali(d);
    // The option has to be off to begin with, otherwise setting it would change nothing and the
    // rest of the test would prove nothing.
    ASSERT_FALSE(g.TaglioPareti);
    g.TaglioPareti = true;
    EXPECT_EQ(CampiDatiGeneraliModificati(d, g), std::vector<int>{4});
    in.ImpostaDatiGenerali(g);
    EXPECT_EQ(conta.gruppi, 1);
    EXPECT_EQ(d.Opzioni.TaglioPareti, 1);
    m->Annulla();
    EXPECT_EQ(d.Opzioni.TaglioPareti, 0);
    m->Ripeti();
    EXPECT_EQ(d.Opzioni.TaglioPareti, 1);

    // Saved after the redo, so the file holds the option switched on. The checks from here on work
    // on letto, the model read back, and no longer on m.
    m->SalvaFile(dir / "Archivio.mvq", 0);
    TInputMovra letto;
    bool convertita = false;
    int esito = 0;
    ASSERT_TRUE(letto.ApriFile(dir / "Archivio.mvq", true, convertita, esito)) << letto.MessaggioApertura();
    EXPECT_TRUE(LeggiDatiGenerali(letto.DatiGenModello.StrutturaDatiGenerali).TaglioPareti);
    // The heights are indexed by storey and then by wall number. The 50 cm is the depth of the
    // 30x50 beam on the same two fixed lines.
    EXPECT_NEAR(femprep::AltezzeTestaMuri(letto)[1][static_cast<std::size_t>(muro)], 50.0, 1e-9);

    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, letto, sef, bordi, piani, plot, errori, {});
    // Just internal mesh errors fail the test. Other entries in the list are tolerated, because
    // they are not what is being checked here.
    for (const auto& e : errori)
        EXPECT_NE(e.tipo, femprep::TE_ErroreInternoMesh);
    // getIndiceSef gives the position of the wall's group in sef.Piastre, which is counted from 1.
    // The strip is expected right after it, so the index must be strictly below NumPiastre, or
    // reading gm + 1 would go past the last group.
    const int gm = letto.Muri.getIndiceSef(muro, 1);
    ASSERT_GT(gm, 0);
    ASSERT_LT(gm, sef.NumPiastre);
    const auto& pw = sef.Piastre[static_cast<std::size_t>(gm)];
    const auto& pf = sef.Piastre[static_cast<std::size_t>(gm + 1)];
    // The two groups share the same global number, which shows that the strip belongs to this wall
    // and is not the next wall's group.
    ASSERT_EQ(pf.NumeroGlobale, pw.NumeroGlobale);
    EXPECT_EQ(pf.Peso, 0.0);
    // Finds the lowest and highest Z over the nodes of a group. Elements are counted from 1 and
    // their vertices from 0, and el.Nodi holds positions in sef.Nodi. The extremes start reversed
    // at 1e30 and -1e30, so the first vertex replaces both, and a group without elements fails the
    // comparisons below.
    const auto quote = [&](const corlin::TSefPiastra& p, double& zMin, double& zMax) {
        zMin = 1e30;
        zMax = -1e30;
        for (int k = 1; k <= p.NumElementi; ++k) {
            const auto& el = p.Elementi[static_cast<std::size_t>(k)];
            for (int v = 0; v < el.NumVertici(); ++v) {
                const double z = sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(v)])].Z;
                zMin = std::min(zMin, z);
                zMax = std::max(zMax, z);
            }
        }
    };
    // a and b are the bottom and top of the wall, c and e those of the strip. With a 320 cm storey
    // and a 50 cm beam, the wall is 270 cm high and the strip covers the remaining 50.
    double a = 0, b = 0, c = 0, e = 0;
    quote(pw, a, b);
    quote(pf, c, e);
    EXPECT_NEAR(b, c, 1e-3);     // the wall ends where the strip starts
    EXPECT_NEAR(e - c, 50.0, 1e-3); // the strip spans the beam's depth
    EXPECT_NEAR(e - a, 320.0, 1e-3); // wall and strip together: the storey
    fs::remove_all(dir);
}

namespace {

// Records the calls made through the hooks, in order and as text, so a test can compare the whole
// sequence in one line. The hooks keep the address of this object, so it must outlive the hooks it
// hands out.
struct TRegistro {
    std::vector<std::string> chiamate;
    TAganciModifiche Aganci()
    {
        TAganciModifiche a;
        a.ImpostaFlagModifiche = [this] { chiamate.push_back("FlagModifiche"); };
        a.GestionePulsanti = [this] { chiamate.push_back("GestionePulsanti"); };
        a.AggiornaEditor3D = [this](int32_t i) { chiamate.push_back("3D " + std::to_string(i)); };
        a.ImpostaPreferenzeVerificheDefault = [this] { chiamate.push_back("PreferenzeVerifiche"); };
        a.AggiornaPreferenzePGA = [this](bool q2) { chiamate.push_back(std::string("PGA ") + (q2 ? "1" : "0")); };
        return a;
    }
};

// Sets the calculation and what follows it to 2, the value the checks below read as completed.
// Starting from this, a state found at 0 after a change was reset by that change.
void TuttiCompletati(nubrel::TStrutturaDatiGenerali& d)
{
    auto& s = d.Stati;
    s.StatoCalcolo = s.StatoVerifiche = s.StatoMeccanismiLocali = s.StatoGraficizzazione = s.StatoUnioniForza = 2;
}

} // namespace

// A change to the loads must keep the solution and drop what was derived from it by the checks,
// both in the state bytes and among the files beside the model.
TEST(GestoreModifiche, Codice14TieneIlCalcoloECancellaVerificheEFile)
{
    namespace fs = std::filesystem;
    const fs::path cartella = fs::path(MOVRA_TEST_TMP) / "inputmodello_codice14";
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const fs::path base = cartella / "Archivio.mvq";
    // One file for each kind of result, plus ".Modello". They are split further down into those
    // that must survive and those that must go, with ".UnioniDiForza" checked apart.
    const std::vector<std::string> suffissi = {".calcolazione", ".inviluppi", ".Campate", ".Colonne", ".calcCatCin",
                                               ".DistintaFerri", ".UnioniDiForza", ".Modello"};
    for (const auto& s : suffissi)
        std::ofstream(base.string() + s) << "x";
    // The timber joints designed on the geometry before the change.
    fs::create_directories(cartella / "Kalder");
    std::ofstream(nubrel::FileDatiUnioniLegno(cartella)) << "MOVRA UNIONI LEGNO 14\n0\n0\n0\n";

    TInputMovra m;
    TuttiCompletati(m.DatiGenModello.StrutturaDatiGenerali);
    TRegistro r;
    auto a = r.Aganci();
    // Adds the hooks that delete files to the recording ones. The base path is supplied by a
    // function, so it is asked for when needed and not fixed at this point.
    AganciEliminazioneDaCartella(a, [&] { return base; }, [] { return uint8_t{1}; });

    const int32_t info = nubrel::GetEventoModifica_Info(14, 4);
    // With ultima false the handler returns false and does no work. Acting on each notice of a
    // group would repeat the resets and the deletions several times for a single input.
    EXPECT_FALSE(GestisciModificaModello(m, info, false, a)); // inside a group: nothing
    EXPECT_TRUE(r.chiamate.empty());
    EXPECT_TRUE(fs::exists(base.string() + ".Campate"));

    nubrel::TEsitoInvalidazione e;
    EXPECT_TRUE(GestisciModificaModello(m, info, true, a, &e));
    // The optional last argument reports the level of invalidation. Here level 4 goes with a
    // calculation state left at 2 and the four states after it reset to 0.
    EXPECT_EQ(e.Livello, 4);
    const auto& s = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    EXPECT_EQ(s.StatoCalcolo, 2);
    EXPECT_EQ(s.StatoVerifiche, 0);
    EXPECT_EQ(s.StatoMeccanismiLocali, 0);
    EXPECT_EQ(s.StatoGraficizzazione, 0);
    EXPECT_EQ(s.StatoUnioniForza, 0);
    // The order is part of the check: the flags first, then the buttons, and last the 3D editor
    // with the same info word. No preference hook is called for a change of loads.
    EXPECT_EQ(r.chiamate, (std::vector<std::string>{"FlagModifiche", "GestionePulsanti", "3D " + std::to_string(info)}));
    for (const char* kept : {".calcolazione", ".inviluppi", ".Modello"})
        EXPECT_TRUE(fs::exists(base.string() + kept)) << kept;
    for (const char* gone : {".Campate", ".Colonne", ".calcCatCin", ".DistintaFerri"})
        EXPECT_FALSE(fs::exists(base.string() + gone)) << gone;
    // The designed joints are no check results: kept, steel and timber, and
    // marked to be checked again.
    EXPECT_TRUE(fs::exists(base.string() + ".UnioniDiForza"));
    EXPECT_TRUE(fs::exists(nubrel::FileDatiUnioniLegno(cartella)));
    EXPECT_FALSE(fs::exists(nubrel::FileUnioniLegnoAnnullate(cartella)));
    // The marker holds a readable sentence that gives the reason for the new check, so its exact
    // text is compared here.
    EXPECT_EQ(nubrel::TestoSegnoUnioni(nubrel::FileUnioniDaVerificare(base)),
              "Unioni di forza progettate conservate, da verificare di nuovo: carichi o dati delle verifiche modificati");
    fs::remove_all(cartella);
}

// The stored joints after a change, the joints' state already 0 as nothing
// sets it once they are saved: (element, operation) -> file kept, marked to
// be checked, marked dropped.
TEST(GestoreModifiche, UnioniProgettateSecondoLaModifica)
{
    namespace fs = std::filesystem;
    struct Caso {
        int elemento, operazione;
        bool resta, daVerificare, annullate;
    };
    using namespace nubrel::CodiceElemento;
    using namespace nubrel::CodiceOperazione;
    const Caso casi[] = {
        {FiliFissi, CreatoUno, true, false, false},        // level 0
        {Piani, Eliminato, true, false, false},            // level 0
        {Carichi, ModificatoUno, true, true, false},       // the forces only
        {Armature, ModificatiPiu, true, true, false},
        {Aste, ModificatoUno, false, false, true},         // a member or its section
        {Aste, Eliminato, false, false, true},
        {Nodi, ModificatoUno, false, false, true},
    };
    // Each row starts from an empty folder and a new model, so a marker left by the row before
    // cannot pass for one written by this row.
    for (const auto& c : casi) {
        const fs::path cartella = fs::path(MOVRA_TEST_TMP) / "inputmodello_unioni";
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        const fs::path base = cartella / "Archivio.mvq";
        // The length 10 is given by hand because the text holds zero bytes: built from the bare
        // literal, the string would stop at the first of them. The four leading bytes and the six
        // letters make the ten. Binary mode keeps the first byte from being changed on platforms
        // that translate line ends.
        std::ofstream(base.string() + ".UnioniDiForza", std::ios::binary) << std::string("\x0a\0\0\0unioni", 10);
        TInputMovra m;
        // Just the calculation is marked as done. The state of the joints stays as a new model has
        // it, so the handler has to decide from the file and the kind of change.
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
        TRegistro r;
        auto a = r.Aganci();
        AganciEliminazioneDaCartella(a, [&] { return base; }, [] { return uint8_t{1}; });
        GestisciModificaModello(m, nubrel::GetEventoModifica_Info(c.elemento, c.operazione), true, a);
        // Names the row as element/operation in a failure, since the table has no text label of
        // its own.
        const std::string etichetta = std::to_string(c.elemento) + "/" + std::to_string(c.operazione);
        EXPECT_EQ(fs::exists(base.string() + ".UnioniDiForza"), c.resta) << etichetta;
        EXPECT_EQ(fs::exists(nubrel::FileUnioniDaVerificare(base)), c.daVerificare) << etichetta;
        EXPECT_EQ(fs::exists(nubrel::FileUnioniAnnullate(base)), c.annullate) << etichetta;
        fs::remove_all(cartella);
    }
}

// Checks the state bytes alone, with no files and no hooks. The same change can have different
// effects according to its sub-code, its qualifiers and the type of assessment, so these are
// varied one at a time.
TEST(GestoreModifiche, LivelliPerCodiceEValutazionePGA)
{
    using nubrel::GetEventoModifica_Info;
    // The four numbers are the expected states of calculation, checks, local mechanisms and
    // drawings: 2 for kept, 0 for reset. The first two rows use the same info word and differ just
    // in the PGA switch, while the two for code 12 differ just in the qualifier, {0} setting bit
    // 16.
    const struct {
        int32_t info;
        bool pga;
        uint8_t calcolo, verifiche, meccanismi, grafica;
    } casi[] = {
        {GetEventoModifica_Info(0, 4), false, 2, 2, 2, 2},        // display only
        {GetEventoModifica_Info(0, 4), true, 0, 0, 0, 0},         // under PGA assessment everything
        {GetEventoModifica_Info(12, 4), false, 0, 0, 0, 0},       // a member changed
        {GetEventoModifica_Info(12, 4, {0}), false, 2, 2, 2, 0},  // qualifier 1 with sub-code 4: drawings only
        {GetEventoModifica_Info(3, 2), false, 2, 2, 2, 2},        // sub-code 2 of code 3
        {GetEventoModifica_Info(3, 1), false, 0, 0, 0, 0},
        {GetEventoModifica_Info(28, 0), false, 2, 0, 2, 0},       // checks and what follows them
    };
    for (const auto& c : casi) {
        TInputMovra m;
        auto& d = m.DatiGenModello.StrutturaDatiGenerali;
        TuttiCompletati(d);
        d.Codici.TipoIntervento = c.pga ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita : nubrel::TTipoCalcoloIndicatore::Progetto;
        // No hook is set here, so the handler has to cope with empty ones and still update the
        // states.
        GestisciModificaModello(m, c.info, true, {});
        EXPECT_EQ(d.Stati.StatoCalcolo, c.calcolo) << c.info;
        EXPECT_EQ(d.Stati.StatoVerifiche, c.verifiche) << c.info;
        EXPECT_EQ(d.Stati.StatoMeccanismiLocali, c.meccanismi) << c.info;
        EXPECT_EQ(d.Stati.StatoGraficizzazione, c.grafica) << c.info;
    }
}

// The preference hooks depend on the field groups carried in the info word, which is put together
// by hand here, so each group can be tried alone without a real change of the data.
TEST(GestoreModifiche, DatiGeneraliAggiornanoLePreferenze)
{
    using nubrel::GetEventoModifica_Info;
    // Group 1 resets the check preferences and updates the PGA ones with false, group 2 does the
    // same with true, groups 4 and 5 touch the PGA preferences alone, and group 3 or an empty mask
    // touches neither.
    const struct {
        std::vector<int> campi;
        std::vector<std::string> attese;
    } casi[] = {
        {{}, {}},
        {{1}, {"PreferenzeVerifiche", "PGA 0"}},
        {{2}, {"PreferenzeVerifiche", "PGA 1"}},
        {{4}, {"PGA 0"}},
        {{5}, {"PGA 0"}},
        {{3}, {}},
    };
    for (const auto& c : casi) {
        TInputMovra m;
        TRegistro r;
        int32_t info = GetEventoModifica_Info(1, 4);
        // Multiplying by 65536 moves the mask to bit 16: k = 2 adds 4 * 65536 = 262,144. Adding
        // works like a bitwise or as long as a group is not listed twice in a row of the table.
        for (int k : c.campi)
            info += 65536 * (1 << k);
        GestisciModificaModello(m, info, true, r.Aganci());
        std::vector<std::string> pref;
        // Calls to the other hooks are dropped by keeping the entries that begin with "Pref" or
        // "PGA". The order of those kept is preserved and compared.
        for (const auto& x : r.chiamate)
            if (x.rfind("Pref", 0) == 0 || x.rfind("PGA", 0) == 0)
                pref.push_back(x);
        EXPECT_EQ(pref, c.attese) << info;
    }
}

// A request for results passes two gates: the checks must be completed, and the element must have
// a number. The first failure tells the user, the second is silent.
TEST(GestoreModifiche, RisultatiPrimaDelleVerifiche)
{
    // Has to be in place before the first request, so that its message is recorded in script and
    // not shown in a window.
    TDialoghiTest dlg;
    TInputMovra m;
    std::vector<std::pair<int, int>> aperti;
    auto apri = [&](int t, int id) { aperti.emplace_back(t, id); };
    EXPECT_FALSE(GestisciRichiestaRisultati(m, 1, 5, apri));
    ASSERT_EQ(dlg.script->mostrati.size(), 1u);
    EXPECT_EQ(dlg.script->mostrati[0].testo, "Verifica non effettuata");
    EXPECT_TRUE(aperti.empty());

    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    // The checks are now completed, but id 0 means the element has no result, so nothing is
    // opened. The final check, still one message shown, proves that this refusal raised no dialog.
    EXPECT_FALSE(GestisciRichiestaRisultati(m, 1, 0, apri));
    EXPECT_TRUE(GestisciRichiestaRisultati(m, 3, 7, apri));
    EXPECT_EQ(aperti, (std::vector<std::pair<int, int>>{{3, 7}}));
    EXPECT_EQ(dlg.script->mostrati.size(), 1u);
}

// The element picked on the plan names its check element: a column kind 0,
// a beam 1 (2 on a foundation-beam section), a wall 6 (an infill's 10), a
// floor strip 3, a raft 7, each with the number the checks gave it (0: none made);
// fixed lines, nodes and empty space have no results of their own.
TEST(GestoreModifiche, RisultatiDellElementoDellaPianta)
{
    auto m = Esempio();
    TInputModello in(*m);
    const int muro = in.InserisciMuro(1, 2, 1, 30, 0, 1);
    const int platea = in.InserisciSolaio({4, 5, 8, 7}, 1, 1, true);
    // Takes the first column and the first two beams met on storey 1. v refers to the slot to
    // fill: a horizontal member goes to trave while that is 0 and to altraTrave afterwards. A slot
    // already filled is not overwritten.
    int pilastro = 0, trave = 0, altraTrave = 0;
    for (int n = 1; n <= m->GestioneAste.numElementi(1); ++n) {
        const bool orizzontale = nubrel::AstaOrizzontale(m->GestioneAste.getAsta1(1, n).TipoAsta);
        int& v = orizzontale ? (trave ? altraTrave : trave) : pilastro;
        if (!v)
            v = n;
    }
    ASSERT_TRUE(pilastro && trave && altraTrave && muro && platea);
    ASSERT_GE(m->SolaiMaglie.numElementi(1), 1);
    // The numbers that the checks would assign are written by hand. They all differ, so a result
    // read from the wrong kind of element cannot match by chance. The second beam gets 0, to show
    // that a known element without results still answers true, with id 0.
    m->GestioneAste.setIndiceVerifica(1, pilastro, 4);
    m->GestioneAste.setIndiceVerifica(1, trave, 7);
    m->GestioneAste.setIndiceVerifica(1, altraTrave, 0);
    m->Muri.setIndiceVerifica(muro, 1, 2);
    m->SolaiMaglie.setNumStc(1, 1, 3);
    m->SolaiPlatee.setNumPlat(platea, 1, 5);
    using T = TTipoElementoPianta;
    // The last two rows use numbers that do not exist on the storey: they must be refused like the
    // kinds that have no results, without reading past the element lists.
    const struct {
        T tipo;
        int num;
        bool ok;
        int tipoElem, id;
    } casi[] = {
        {T::Pilastro, pilastro, true, 0, 4}, {T::Trave, trave, true, 1, 7}, {T::Trave, altraTrave, true, 1, 0},
        {T::Muro, muro, true, 6, 2},         {T::Solaio, 1, true, 3, 3},    {T::Platea, platea, true, 7, 5},
        {T::Filo, 1, false, 0, 0},           {T::Nodo, 1, false, 0, 0},     {T::Nessuno, 0, false, 0, 0},
        {T::Pilastro, 999, false, 0, 0},     {T::Muro, muro + 1, false, 0, 0},
    };
    // A wall drawn for an infill on storey 2 reads the infill panel's
    // results, kept by the wall load on the same fixed lines on storey 1.
    const int tamp = in.InserisciMuro(1, 2, 2, 30, 0, 1);
    // The infill mark is written straight into the wall's record. With it the request no longer
    // reads the wall's own number, and follows the load on the storey below.
    m->Muri.MutElem(2, tamp).Tamponamento = 1;
    const int carico = m->Carichi.getNumCaricoFF(1, 2, 1);
    ASSERT_GE(carico, 1);
    TRichiestaRisultati ri;
    ASSERT_TRUE(RichiestaRisultatiPianta(*m, TTipoElementoPianta::Muro, 2, tamp, ri));
    EXPECT_EQ(ri.TipoElem, 10);
    EXPECT_EQ(ri.Id, 0); // no panel numbered yet
    m->Carichi.settaIndiceVerificheMuro(carico, 1, 6);
    ASSERT_TRUE(RichiestaRisultatiPianta(*m, TTipoElementoPianta::Muro, 2, tamp, ri));
    EXPECT_EQ(ri.TipoElem, 10);
    EXPECT_EQ(ri.Id, 6);
    for (const auto& c : casi) {
        // Starts from 9 and 9, values that no row expects, so a refused request has to write its
        // zeros and cannot just leave the record as it was.
        TRichiestaRisultati r{9, 9};
        EXPECT_EQ(RichiestaRisultatiPianta(*m, c.tipo, 1, c.num, r), c.ok) << static_cast<int>(c.tipo) << " " << c.num;
        EXPECT_EQ(r.TipoElem, c.tipoElem) << static_cast<int>(c.tipo) << " " << c.num;
        EXPECT_EQ(r.Id, c.id) << static_cast<int>(c.tipo) << " " << c.num;
    }
    // A beam on a foundation-beam section reads its results as kind 2; the
    // vertical 3D members as columns.
    vantor2::TSezione f = m->EditorTipologie.Tipologia(2);
    f.Nome = "Trave di fondazione";
    f.Forma = 'F';
    const int tipoF = m->AggiungiTipologia(f);
    // A copy of the member: the changes below do not reach the model. The function decides from
    // the record it is given, looking up just the section type in the model, which is why the
    // foundation type had to be added first.
    nubrel::TAstaMovra a = m->GestioneAste.getAsta1(1, trave);
    EXPECT_EQ(m->TipoElemRisultatiAsta(a), 1);
    a.Sezione = static_cast<int16_t>(tipoF);
    EXPECT_EQ(m->TipoElemRisultatiAsta(a), 2);
    a.TipoAsta = nubrel::TTipoAsta::Asta3D;
    EXPECT_EQ(m->TipoElemRisultatiAsta(a), 2);
    // Being vertical comes before the section: the foundation type is still assigned, yet the
    // answer is 0, as for a column. The inclined or horizontal 3D member above still followed its
    // section and gave 2.
    a.TipoAsta = nubrel::TTipoAsta::Asta3DVerticale;
    EXPECT_EQ(m->TipoElemRisultatiAsta(a), 0);
    a.TipoAsta = nubrel::TTipoAsta::Trave;
    // Section 0 means that no type is assigned. The member is then treated as an ordinary beam,
    // without looking up a type that does not exist.
    a.Sezione = 0;
    EXPECT_EQ(m->TipoElemRisultatiAsta(a), 1);
}

// Deleting a strata column renumbers those after it, so a stored choice has to follow. With 3
// chosen, deleting 3 reports it as in use and leaves the choice alone, deleting 1 moves it to 2,
// and deleting 5 has no effect. A choice of 0 means none and must not drop to -1.
TEST(GestoreModifiche, ColonnaStratiEliminata)
{
    const struct {
        int scelta, codice;
        bool usata;
        int dopo;
    } casi[] = {{3, 3, true, 3}, {3, 1, false, 2}, {3, 5, false, 3}, {0, 1, false, 0}};
    for (const auto& c : casi) {
        int scelta = c.scelta;
        bool usata = false;
        GestisciEliminaColonnaStrati(scelta, c.codice, usata);
        EXPECT_EQ(usata, c.usata) << c.codice;
        EXPECT_EQ(scelta, c.dopo) << c.codice;
    }
}

// The default section follows what the model already uses, and the steel shown never comes up
// blank, so the input panels have something sensible to start from.
TEST(PannelliInput, SezioniPredefiniteEAcciaioMostrato)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // the sections of the example's members: columns 1, beams 2
    EXPECT_EQ(movra::SezionePredefinita(m, nubrel::TTipoAsta::Pilastro), 1);
    EXPECT_EQ(movra::SezionePredefinita(m, nubrel::TTipoAsta::Trave), 2);
    // without members: by name, else the first
    nubrel::TInputMovra vuoto;
    vuoto.nuovoFile(false);
    // With no section types at all the answer is 0, the same value used elsewhere for no section.
    // The caller has to expect it, since it is not a valid type number.
    EXPECT_EQ(movra::SezionePredefinita(vuoto, nubrel::TTipoAsta::Trave), 0);
    vantor2::TSezione a;
    a.Nome = "Pilastro 40x40";
    a.D[1] = a.D[2] = 40;
    a.NumMateriale = a.NumMateriale2 = 1;
    vuoto.AggiungiTipologia(a);
    // A copy of the first type with a different name and the same sizes, so the name is the one
    // thing that can lead the choice to type 2 for a beam.
    vantor2::TSezione b = a;
    b.Nome = "Trave 30x60";
    vuoto.AggiungiTipologia(b);
    EXPECT_EQ(movra::SezionePredefinita(vuoto, nubrel::TTipoAsta::Trave), 2);
    EXPECT_EQ(movra::SezionePredefinita(vuoto, nubrel::TTipoAsta::Pilastro), 1);

    EXPECT_EQ(movra::AcciaioDaMostrare(m, 1).Nome, "B450C");
    // Slot 3 has no steel of its own, so the function answers with the default grade. Number 11 on
    // the next line is outside the 1 to 10 range and is refused, not replaced by the default.
    EXPECT_FLOAT_EQ(movra::AcciaioDaMostrare(m, 3).Es, 2100000.0f); // an empty slot: B450C
    EXPECT_THROW(movra::AcciaioDaMostrare(m, 11), vantor::EMovra);
}

// The soil against a wall: the fields land in the wall record where the
// report, the analysis's thrust conditions and the global sliding check
// read them, in one undo group; wrong values are refused naming the field,
// and soil pressures without a strata column are refused (the sliding
// check could not compute the wall's thrust).
TEST(InputModello, TerrenoControIlMuro)
{
    auto m = Esempio();
    // Adds the strata columns to the example. Without at least one, the choice ColonnaStrati = 1
    // made below would be refused.
    nubrel::PlintiSuStratiEsempio(*m);
    ASSERT_GE(m->ColonneStratigrafiche->numColonne(), 1);
    TInputModello in(*m);
    const int n = in.InserisciMuro(1, 2, 1, 30, 0, 1);
    // The arrays of this record are counted from 0 and those of the wall record from 1:
    // Pressioni[2] = 0.08 is found in PressioniTerreno[3], and Spinte[3] = 0.55 in Spinte[4].
    TDatiTerrenoMuro d;
    d.Pressioni = {0.05, 0, 0.08, 0};
    d.Spinte = {0.1, 0.3, 0.25, 0.55};
    d.QuotaTerreno = 280;
    d.PendenzaTerreno = 10;
    d.Sovraccarico = 500;
    d.BetaM = 0.38;
    d.ARiposo = true;
    d.ColonnaStrati = 1;
    in.ImpostaTerrenoMuro(1, n, d);
    // Kept as a separate copy of the wall with its soil data. It is the reference after each
    // refusal and after the undo at the end.
    const nubrel::TMur w = m->Muri.getMuro(n, 1);
    EXPECT_FLOAT_EQ(w.PressioniTerreno[1], 0.05f);
    EXPECT_FLOAT_EQ(w.PressioniTerreno[3], 0.08f);
    EXPECT_FLOAT_EQ(w.Spinte[4], 0.55f);
    // This flag has no field in the input: it comes from the pressures being present. With thrusts
    // alone, further down, it is 0.
    EXPECT_EQ(w.SpintaTerreno, 1);
    EXPECT_FLOAT_EQ(w.QuotaTerreno, 280);
    EXPECT_FLOAT_EQ(w.PendenzaTerreno, 10);
    EXPECT_FLOAT_EQ(w.Sovraccarico, 500);
    EXPECT_FLOAT_EQ(w.BetaM, 0.38f);
    EXPECT_EQ(w.SpintaARiposo, 1);
    EXPECT_EQ(w.ColonnaStrati, 1);
    const TDatiTerrenoMuro letto = LeggiTerrenoMuro(w);
    // The read-back shifts the index again, so Spinte[1] is the 0.3 entered. The tolerance is
    // there because the record stores floats, and the float nearest to 0.3 is about 1e-8 away from
    // it.
    EXPECT_NEAR(letto.Spinte[1], 0.3, 1e-7);
    EXPECT_EQ(letto.ColonnaStrati, 1);

    // Each row spoils one field of the good record and gives a fragment of the message that
    // identifies the field. If the input were accepted, Errore would return "(accettato)", which
    // contains none of these fragments.
    const struct {
        std::function<void(TDatiTerrenoMuro&)> rompi;
        const char* messaggio;
    } casi[] = {
        {[](TDatiTerrenoMuro& x) { x.ColonnaStrati = 0; }, "richiede la sua colonna stratigrafica"},
        {[](TDatiTerrenoMuro& x) { x.ColonnaStrati = 9; }, "La colonna stratigrafica 9 non esiste"},
        {[](TDatiTerrenoMuro& x) { x.PendenzaTerreno = 95; }, "minore di 90°"},
        {[](TDatiTerrenoMuro& x) { x.BetaM = 1.5; }, "βm"},
        {[](TDatiTerrenoMuro& x) { x.Spinte[2] = std::nan(""); }, "dati del terreno del muro"},
        {[](TDatiTerrenoMuro& x) { x.Sovraccarico = -1; }, "sovraccarico"},
    };
    for (const auto& c : casi) {
        // A new copy for each row, so that the faults do not add up and hide one another.
        TDatiTerrenoMuro x = d;
        c.rompi(x);
        EXPECT_NE(Errore([&] { in.ImpostaTerrenoMuro(1, n, x); }).find(c.messaggio), std::string::npos) << c.messaggio;
        EXPECT_EQ(m->Muri.getMuro(n, 1), w);
    }
    // Without pressures no column is needed; one Annulla goes back a step.
    TDatiTerrenoMuro senza;
    senza.Spinte = d.Spinte;
    in.ImpostaTerrenoMuro(1, n, senza);
    EXPECT_EQ(m->Muri.getMuro(n, 1).SpintaTerreno, 0);
    m->Annulla();
    // Going back to w in one step also shows that the refused inputs in the loop left no undo
    // steps behind.
    EXPECT_EQ(m->Muri.getMuro(n, 1), w);
    EXPECT_NE(Errore([&] { in.ImpostaTerrenoMuro(1, 99, d); }).find("Il muro 99 non esiste al piano 1"), std::string::npos);
}

// "Imposta calcestruzzo" moves a concrete to the class of fck and Rck but
// keeps what was entered by hand: a measured Ec, the partial factors 1 of a
// concrete entered as fm/FC, its name; applied as shown it changes nothing
// and opens no group. Reference: riferimenti/cls_classe_valori_inseriti.py.
TEST(InputModello, CalcestruzzoDallaClasseMantieneIValoriInseriti)
{
    vantor2::TMaterCls esistente = vantor2::MaterClsDaClasse(20, 25);
    esistente.Nome = "Cls esist.";
    // Strengths are stored in daN/cm², ten times the N/mm² entered. A mean of 200 divided by a
    // factor of 1.2 gives 166.667, which a field with two decimals shows as 16.67. With both
    // partial factors at 1, fcd equals fck.
    esistente.fck = esistente.fcd = 200.0f / 1.2f;
    esistente.Ec = 270850;
    esistente.GammaMc = esistente.AlfaCC = 1;
    esistente.Usato = true;
    vantor2::TMaterCls nuovo = vantor2::MaterClsDaClasse(25, 30);
    nuovo.Usato = true;
    vantor2::TMaterCls c3037 = vantor2::MaterClsDaClasse(30, 37);
    c3037.Usato = true;
    struct Caso {
        const char* cosa;
        vantor2::TMaterCls prima;
        double fck, Rck;
        const char* nome;
        float fckDaN, fcd, Ec, gc;
        std::vector<std::string> mantenuti;
    };
    // In the first row the entered 16.67 is the rounded display of the stored 166.667, so the
    // stored value must stay and not become 166.7. In the second, 18 is a real change: fck and fcd
    // become 180, and the kept values are listed for the user. For C30/37 fcd is 300 * 0.85 / 1.5
    // = 170. The empty record has nothing entered by hand, so it takes the class whole.
    const Caso casi[] = {
        {"esistente come mostrato", esistente, 16.67, 25, "Cls esist.", 200.0f / 1.2f, 200.0f / 1.2f, 270850, 1, {}},
        {"esistente a fck 18", esistente, 18, 25, "Cls esist.", 180, 180, 270850, 1, {"Ec", "G", "fctm", "fctk,0.05"}},
        {"nuovo C25/30 a C30/37", nuovo, 30, 37, "C30/37", 300, 170, 328370, 1.5f, {}},
        {"vuoto", vantor2::TMaterCls{}, 30, 37, "C30/37", 300, 170, 328370, 1.5f, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        const auto r = ClsConClasse(c.prima, c.fck, c.Rck);
        EXPECT_EQ(r.Cls.Nome, c.nome);
        EXPECT_FLOAT_EQ(r.Cls.fck, c.fckDaN);
        EXPECT_NEAR(r.Cls.fcd, c.fcd, 1e-3);
        EXPECT_FLOAT_EQ(r.Cls.Ec, c.Ec);
        EXPECT_FLOAT_EQ(r.Cls.GammaMc, c.gc);
        EXPECT_EQ(r.Mantenuti, c.mantenuti);
    }
    // Every derived value was the class's: the record is C30/37 whole
    // (G 136 820.83, fctm 28.965, fctk,0.05 20.275 daN/cm²).
    EXPECT_EQ(ClsConClasse(nuovo, 30, 37).Cls, c3037);
    EXPECT_NEAR(c3037.G, 136820.83, 0.01);
    EXPECT_NEAR(c3037.fctm, 28.9647, 1e-3);
    EXPECT_NEAR(c3037.fctk005, 20.2753, 1e-3);
    // The whole record is compared, so the name, the factors and the used mark are covered as well
    // as the strengths.
    EXPECT_EQ(ClsConClasse(esistente, 16.67, 25).Cls, esistente);

    // Through the model: the existing concrete applied as shown is no change.
    auto m = Esempio();
    // Written directly through the model, before the counter is created, so this preparation is
    // not counted as an input.
    m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = esistente; });
    TInputModello in(*m);
    TContaGruppi conta(*m);
    // An empty list means that nothing was kept against the class. The group count tells whether
    // the model was changed, so both have to be checked.
    EXPECT_TRUE(in.ImpostaCls(1, 16.67, 25).empty());
    EXPECT_EQ(conta.gruppi, 0);
    EXPECT_EQ(m->EditorMateriali.Cls(1), esistente);
    EXPECT_EQ(in.ImpostaCls(1, 18, 25), (std::vector<std::string>{"Ec", "G", "fctm", "fctk,0.05"}));
    EXPECT_EQ(conta.gruppi, 1);
    EXPECT_FLOAT_EQ(m->EditorMateriali.Cls(1).Ec, 270850);
}

// Deleting in the plan a beam the 3D editor split, by whichever piece the
// engineer picks: the beam goes with all its pieces, its record and the
// editor's nodes between them, in one undo step; the beam beside it and the
// columns stay. One undo gives the model back as it was.
TEST(InputModello, TraveSpezzataEliminataConTuttiIPezzi)
{
    struct TCaso {
        const char* nome;
        int parti;
        int scelto; // the piece picked, from line 1
    };
    const TCaso casi[] = {{"in due, il primo", 2, 0}, {"in due, il secondo", 2, 1}, {"in tre, quello di mezzo", 3, 1},
                          {"in tre, l'ultimo", 3, 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = std::make_unique<TInputMovra>();
        TInputModello in(*m);
        in.AggiungiPiano("Terra", 300);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 500.0}})
            in.AggiungiFiloFisso(x, y);
        vantor2::TSezione s;
        s.Forma = 'R'; s.Nome = "40x40"; s.NumMateriale = s.NumMateriale2 = 1; s.D[1] = s.D[2] = 40;
        in.AggiungiSezione(s);
        for (int f = 1; f <= 3; ++f)
            in.InserisciPilastro(f, 1, 1);
        in.InserisciTrave(1, 2, 1, 1);
        in.InserisciTrave(2, 3, 1, 1);
        // The beam's number and the counts of members and nodes are taken before the split. They
        // are the figures to return to, less the beam itself, once it is deleted.
        const int t = m->Travi.getNumTraveFF(1, 2, 1);
        const int aste = m->GestioneAste.numElementi(1), nodi = m->GestioneNodi.numElementi(1);
        // Works on the member behind the beam, not on the beam's number. The beam stays one record
        // with several members, which AsteDellaTrave lists.
        modeleditor::SpezzaAstaInParti(*m, 1, m->Travi.Elem(1, t).NumAsta, c.parti);
        const std::vector<int> pezzi = m->AsteDellaTrave(1, t);
        ASSERT_EQ(pezzi.size(), static_cast<std::size_t>(c.parti));
        // Splitting into n parts adds n - 1 nodes between the ends: three parts give two new
        // nodes.
        ASSERT_EQ(m->GestioneNodi.numElementi(1), nodi + c.parti - 1);
        // A copy of the beam data as they are after the split. The undo must return to this state
        // and not to the beam in one piece.
        const auto spezzata = m->Travi.Dati();
        TContaGruppi conta(*m);
        // The element is named by the member number of the picked piece, which is what a click on
        // the plan would give. The deletion has to find the beam that owns it.
        in.EliminaElemento(TTipoElementoPianta::Trave, 1, pezzi[static_cast<std::size_t>(c.scelto)]);
        EXPECT_EQ(conta.gruppi, 1);
        EXPECT_EQ(m->Travi.getNumTraveFF(1, 2, 1), 0);
        EXPECT_EQ(m->Travi.numElementi(1), 1);
        // Traced for three parts: three columns and two beams make 5 members, the split makes them
        // 7, and deleting the three pieces leaves 4, one fewer than before the split.
        EXPECT_EQ(m->GestioneAste.numElementi(1), aste - 1);
        EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi);
        // What stays: the three columns and the beam 2-3, whole.
        const int r = m->Travi.getNumTraveFF(2, 3, 1);
        ASSERT_GT(r, 0);
        EXPECT_EQ(m->AsteDellaTrave(1, r).size(), 1u);
        const auto b = m->GestioneAste.getAsta1(1, m->Travi.Elem(1, r).NumAsta);
        // The smaller and larger line are compared, so the check does not depend on the direction
        // in which the member is stored.
        EXPECT_EQ(std::min(b.Filo1, b.Filo2), 2);
        EXPECT_EQ(std::max(b.Filo1, b.Filo2), 3);
        for (int f = 1; f <= 3; ++f)
            EXPECT_GT(m->Pilastri.getPilastro(f, 1).Sezione, 0) << f;
        m->Annulla();
        EXPECT_EQ(m->Travi.Dati(), spezzata);
        // The pieces must come back with the same member numbers and in the same order, so that
        // what refers to them by number still finds them.
        EXPECT_EQ(m->AsteDellaTrave(1, t), pezzi);
        EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi + c.parti - 1);
    }
}
