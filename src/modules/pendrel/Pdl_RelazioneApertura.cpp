// The opening chapters of the full floor report: the title page (with the
// picture of the structure where the program can draw it), the norms
// the calculation refers to, the reference system of the model and the
// analysis data, the headings of the geometry and loads-on-structure
// paragraphs with the nodes' concentrated loads, and the numbered chapter
// of the longitudinal bars.
#include <cmath>

#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

// The eight heading lines of the title page in the general data: short
// strings of 30 characters, one every 31 bytes from byte 40.
std::string RigheIntestazione(const TPDL_DatiGen& g, int i)
{
    // Entry i starts at byte 40 + 31·i, so i = 0 is read at 40 and the last one, i = 7, at 257.
    // The stride is one more than the 30 characters read. Nothing here checks i, so the caller has
    // to stay within 0 to 7.
    return g.B.GetStringa(40 + 31 * static_cast<std::size_t>(i), 30);
}

// An empty string counts as blank too, because the search then finds nothing and returns npos.
// Only spaces and tabs are ignored; a string with any other character is text.
bool SoloSpazi(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The one line of the decrees of 2008 and 2018.
std::string NormativaToStringEstesa(uint8_t normativa)
{
    // Only codes 5 and 6 have a text here. Any other code gives an empty string, and
    // StampaNormativa calls this from its cases 5 and 6 alone.
    switch (normativa) {
    case 5: return " D.M. 14/01/2008: \"Norme tecniche per le costruzioni\".";
    case 6: return " D.M. 17/01/2018: \"Aggiornamento delle Norme tecniche per le costruzioni\".";
    default: return {};
    }
}

} // namespace

// Unlike the chapters below, the title page takes no paragraph number and makes no contents entry.
// It needs locClass set, because the picture and the general data are both read from the model.
void TRelazioneSolaio::StampaIntestazione()
{
    // The picture of the structure, when asked and the program can draw it.
    if (ImpostazioniRelazione.ImmagineStruttura) {
        // The drawing is asked for at 450 by 250. A figure of zero width means there is nothing to
        // show, and then both the picture and the spacing after it are left out, so the heading
        // lines start at the top of the page.
        const auto figura = ImmagineStruttura(*locClass, 450, 250);
        if (figura.Width() > 0) {
            vantor::Rtf_StampaImmagine(figura, 2, ImpostazioniRelazione.ModoConversioneImmagini, 0, false, 0, 0,
                                       vantor::clNone, 0, false, false, false, false, 100);
            for (int i = 0; i < 4; ++i)
                vantor::StampaCr3({});
        }
    }
    const auto g = locClass->DatiGen();
    // Blank heading lines are dropped, not printed as empty rows, so the block closes up: with
    // only the first and fourth filled in, the two come out on consecutive lines.
    for (int i = 0; i < 8; ++i) {
        const std::string r = RigheIntestazione(g, i);
        if (!SoloSpazi(r))
            StampaRiga(r, false, 2);
    }
    RigheVuote(3);
    // The chapter size is set for the title alone. DimTesto follows before the empty lines, so
    // that their height goes by the text size; the designer's lines below do the same with the
    // paragraph size.
    DimCapitolo();
    StampaRiga("Relazione di Calcolo", false, 2);
    DimTesto();
    RigheVuote(3);
    DimParagrafo();
    StampaRiga("Progettista", false, 2);
    StampaRiga(g.Progettista(), false, 2);
    DimTesto();
    // The page break keeps the title page on its own: whichever chapter is written next starts on
    // a new page.
    vantor::StampaSaltoPagina();
}

// Writes the numbered heading, a fixed introduction and then the norms chosen by the code in the
// general data. Under code 3 the list also depends on the floor type.
void TRelazioneSolaio::StampaNormativa()
{
    // The counter has to advance before GeneraIndiceParagrafo turns it into text, or the heading
    // would repeat the previous number. The same pair opens each numbered heading below, with
    // level 1 for chapters, 2 for paragraphs and 3 for the nodal loads.
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". NORMATIVA DI RIFERIMENTO.", true);
    StampaRiga("Le calcolazioni e le verifiche, di cui alle pagine seguenti, fanno riferimento alla normativa sotto "
               "indicata:");
    const int T = Tipo();
    // A code without a case of its own adds no norm line: the heading, the introduction and the
    // closing blank line are still written.
    switch (locClass->DatiGen().Normativa()) {
    case 0:
        StampaRiga(" Ordinanza del Presidente del Consiglio 3274 - 08/05/2003:");
        StampaRiga("\" Primi elementi in materia di criteri generali per la classificazione sismica del territorio "
                   "nazionale e di normative tecniche per le costruzioni in zona sismica \".");
        RigheVuote(1);
        StampaRiga(" Ordinanza del Presidente del Consiglio 3431 - 03/05/2005:");
        StampaRiga("\"Ulteriori modifiche ed integrazioni all'Ordinanza del Presidente del Consiglio 3274 - 08/05/2003 "
                   "\".");
        break;
    case 1:
        StampaRiga(" D.M. 09/01/1996:");
        StampaRiga("\" Norme tecniche per il calcolo, l'esecuzione ed il collaudo delle strutture in cemento armato "
                   "normale e precompresso e per le strutture metalliche.\"");
        break;
    case 2: StampaRiga(" D.M. 14/09/2005: \" Norme tecniche per le costruzioni \"."); break;
    case 3:
        // This test and the next are independent, not alternatives. Types 1 and 2 pass both and
        // list the concrete and the steel norm, types 3 and 4 list only the concrete one, and
        // types 5 to 7 only the steel one.
        if (T >= 1 && T <= 4) {
            StampaRiga(" Norma UNI EN 1992-1-1: 2005 - Eurocodice 2: \" Progettazione delle strutture in calcestruzzo "
                       "- Parte 1-1: Regole generali e regole per gli edifici \".");
            RigheVuote(1);
        }
        if (T == 1 || T == 2 || T == 5 || T == 6 || T == 7) {
            StampaRiga(" Norma UNI ENV 1993-1-1: Eurocodice 3: ");
            StampaRiga(" \"Progettazione delle strutture di acciaio - Parte 1-1: Regole generali e regole per gli "
                       "edifici.\"");
        }
        break;
    case 5:
    // Codes 5 and 6 share this call because each needs just one line; the helper picks the decree
    // from the same code.
    case 6: StampaRiga(NormativaToStringEstesa(locClass->DatiGen().Normativa())); break;
    default: break;
    }
    RigheVuote(1);
}

// The origin and the X axis are described the same way for every floor. Only the wording for Y and
// Z depends on the inclination, and each of the two branches must define both axes.
void TRelazioneSolaio::StampaSistemaRiferimento()
{
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". SISTEMA DI RIFERIMENTO.", true);
    StampaRiga("Il sistema di riferimento globale (U.C.S.W.) e' un sistema di riferimento levogiro con origine in O e "
               "di assi X, Y, e Z.");
    StampaRiga("L'origine O del sistema di riferimento globale coincide con il primo nodo del modello struttutale.");
    StampaRiga("Per la definizione degli assi del U.C.S.W.  si consideri il piano verticale avente come traccia il "
               "nodo iniziale e quello finale del modello.");
    StampaRiga("La direzione dell'asse X coincide con  l'asse orizzontale appartenente a tale piano ed il suo verso "
               "coincide con il verso di percorrenza dal nodo iniziale a quello finale della struttura.");
    // A rotation that is not a number counts as a rotation.
    if (!(locClass->DatiGen().Inclinazione() == 0)) {
        // With a rotated section, Y and Z can't be described directly. The text first sets up
        // auxiliary axes q and r with r vertical, turns them by alfa about X, and names their
        // final positions Y and Z. The angle's value is not printed here.
        StampaRiga("Sul suddetto piano si consideri l'asse r passante per O e coincidente con  l'asse verticale ed il "
                   "cui verso e' opposto rispetto a quello dell'accelerazione di gravita'.");
        StampaRiga("Si consideri un asse q passante per O e tale da formare con gli assi X e r un sistema levogiro.");
        StampaRiga("Detto alfa l'angolo di cui e' ruotata la sezione trasversale del travetto rispetto al proprio "
                   "asse, si facciano ruotare gli assi q ed r di alfa attorno all'asse X. ");
        StampaRiga("La nuova posizione assunta dall'asse q dopo la rotazione coincide con l'asse Y del U.C.S.W.");
        StampaRiga("La nuova posizione assunta dall'asse r dopo la rotazione coincide con l'asse Z del U.C.S.W.");
    } else {
        // Without rotation Z is itself the vertical axis, pointing against gravity, so no
        // auxiliary axes are needed. The minus signs of the parapet forces printed further down
        // follow from this direction.
        StampaRiga("L'asse Z coincide con  l'asse verticale appartenente a tale piano ed il suo verso è opposto "
                   "rispetto al verso dell'accelerazione di gravita'.");
        StampaRiga("L'asse Y è tale da formare con gli assi X e Z un sistema levogiro.");
    }
    RigheVuote(1);
}

void TRelazioneSolaio::StampaDatiAnalisi()
{
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". DATI PER L'ANALISI.", true);
    StampaRiga("L'analisi numerica della struttura è stata condotta attraverso l'utilizzo del metodo degli elementi "
               "finiti ipotizzando un comportamento elastico-lineare.");
    // Models A and B are named only for a floor of two phases. A floor of one phase goes straight
    // from the method to the beam elements, since it has a single model.
    if (DueFasi()) {
        StampaRiga("In particolare si sono definiti due modelli (A e B)  al fine di riprodurre le fasi costruttive.");
        StampaRiga("Il modello A (utilizzato per la fase 1)  ricostruisce la struttura in fase di getto. Il modello B "
                   "(utilizzato per la fase 2), invece, ricostruisce la struttura in fase di esercizio caratterizzata "
                   "dalla collaborazione della soletta in calcestruzzo.");
    }
    StampaRiga("Le aste sono tutte schematizzate mediante elementi tipo \"beam\".");
    RigheVuote(1);
}

// Writes the level 2 heading and nothing else; the tables of nodes and members come from their own
// methods, so this has to run before them.
void TRelazioneSolaio::StampaGeometriaStruttura()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Geometria struttura.", true);
}

void TRelazioneSolaio::StampaCarichiStruttura()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Carichi agenti sulla struttura.", true);
    // The strip width is held in millimetres and printed in centimetres: a stored 600 gives "60.00
    // cm". Dividing by 10.0 and not by 10 keeps the decimals even if the stored width is an
    // integer, so 605 gives 60.50.
    StampaRiga("Analisi dei carichi agenti su una fascia larga : " +
               floatS(locClass->Solaio().LarghezzaStriscia() / 10.0) + " cm.");
    RigheVuote(1);
}

// Builds the chapter in three steps: the title by floor type, one sentence on the global analysis
// by verification method, and the description of the model by type and number of phases. The text
// is fixed apart from a few inserted words, so a change in how a type is calculated must be
// carried over here by hand.
void TRelazioneSolaio::StampaModelliCalcoloSolaio()
{
    const int T = Tipo();
    const bool ta = locClass->DatiGen().MetodoVerifica() != 0;
    vantor::IncrementaParagrafo(1);
    const std::string n = vantor::GeneraIndiceParagrafo();
    if (T >= 1 && T <= 4)
        TitoloCapitolo(n + ". MODELLI DI CALCOLO.", true);
    else if ((T >= 5 && T <= 9) || T == 12)
        TitoloCapitolo(n + ". MODELLO DI CALCOLO.", true);
    // The verification method is tested before the type: when it is not 0, every type gets the
    // short sentence, which doesn't mention limit states. Only otherwise does the type decide the
    // wording.
    if (ta)
        StampaRiga("L'analisi globale del solaio è stata effettuata in campo elastico lineare. ");
    else if ((T >= 1 && T <= 9) || T == 12)
        StampaRiga("L'analisi globale del solaio è stata effettuata in campo elastico lineare tanto per le azioni "
                   "corrispondenti allo stato limite di servizio quanto per quelle allo stato limite ultimo.");
    else if (T == 11)
        StampaRiga("L'analisi globale del solaio è stata effettuata in campo elastico lineare .");
    // Common start of the sentences on forces and deflections. It ends with "in  fase di " and a
    // trailing space because the callers append "getto" or "esercizio" directly.
    const std::string continua = "Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche "
                                 "in  fase di ";
    // Bold subheading with a blank line before and after. The type 12 branch writes its own
    // instead, because its text follows the subheading with no gap.
    auto titolo = [&](const char* t) {
        RigheVuote(1);
        StampaRiga(t, true);
        RigheVuote(1);
    };
    // This case has to come before those for types 1 and 2 and for 3 and 4, which test only the
    // type. Placed after them it would never be reached, and a floor of one phase would get the
    // casting and service texts.
    if (T >= 1 && T <= 4 && !DueFasi()) {
        // A floor of one phase: one model carries the formwork, the concrete
        // and every load, so the chapter has one structural model and names no
        // casting or service phase.
        const bool lamiera = T == 1 || T == 2;
        titolo(lamiera ? "MODELLO STRUTTURALE" : "Modello strutturale");
        StampaRiga(std::string("Il solaio è calcolato con un unico modello, che porta il peso proprio ") +
                   (lamiera ? "della lamiera grecata" : "del pannello predalle") +
                   ", il peso del calcestruzzo e dell'armatura aggiuntiva nonché i carichi di progetto riportati "
                   "nelle apposite tabelle. ");
        // The flag of the non-collaborating sheet is looked at only for types 1 and 2, as the
        // predalle types have no sheet to speak of.
        if (lamiera && locClass->Solaio().LamieraNonCollaborante() != 0)
            StampaRiga("La lamiera grecata non viene considerata collaborante con la sezione in cls. ");
        StampaRiga("Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche il modello di "
                   "calcolo cui si fa riferimento è quello di trave continua su più appoggi. Vengono considerati come "
                   "appoggi i puntelli eventualmente presenti. ");
    } else if (T == 1 || T == 2) {
        // Only floors of two phases get here, since those of one phase were taken by the branch
        // above. The text can therefore speak of casting and service without testing the phases
        // again.
        titolo("MODELLO STRUTTURALE IN FASE DI GETTO");
        StampaRiga("In fase di getto ( 1^a fase ) e fino  a quando il calcestruzzo non avrà raggiunto un adeguato "
                   "livello di maturazione la lamiera grecata svolge la funzione di cassero; in tale fase essa ha il "
                   "compito di portare il peso proprio, il peso del calcestruzzo fresco e dell'armatura aggiuntiva "
                   "nonché  i carichi definiti per la fase di getto e riportati nelle relative tabelle. ");
        StampaRiga(continua + "getto il modello di calcolo cui si fa riferimento è quello di trave continua su più "
                              "appoggi.Vengono considerati come appoggi i puntelli eventualmente presenti. ");
        titolo("MODELLO STRUTTURALE IN FASE DI ESERCIZIO");
        // The flag is used twice and the two uses must agree: it takes the sheet out of the list
        // of parts that form the composite section, and it adds the sentence below saying that the
        // sheet is not counted.
        const bool nonCollaborante = locClass->Solaio().LamieraNonCollaborante() != 0;
        StampaRiga(std::string("In fase di esercizio (2^a fase) e cioè  dopo che il calcestruzzo gettato abbia fatto "
                               "presa ed abbia quindi resa collaborante la sezione composta ") +
                   (nonCollaborante ? "dall'armatura" : "da lamiera grecata, dall'armatura") +
                   " armatura aggiuntiva e calcestruzzo indurito il nuovo elemento strutturale ha il compito di "
                   "portare il peso proprio nonchè i carichi definiti per la fase d'esercizio e riportati nelle "
                   "apposite tabelle. ");
        if (nonCollaborante)
            StampaRiga("In tale fase la lamiera grecata non viene considerata collaborante con la sezione in clsa. ");
        StampaRiga(continua + "esercizio il modello di calcolo cui si fa riferimento è quello di trave continua su "
                              "più appoggi.");
    } else if (T == 3 || T == 4) {
        titolo("Modello strutturale in fase di getto ");
        StampaRiga("In fase di getto ( 1^a fase ) e fino  a quando il calcestruzzo non  avrà raggiunto un  adeguato "
                   "livello di maturazione il pannello predalle svolge la  funzione di cassero; in  tale fase  essa ha "
                   "il compito di portare il peso proprio, il peso del calcestruzzo fresco e dell'armatura aggiuntiva "
                   "nonché i carichi definiti per la fase di getto e riportati nelle relative tabelle. ");
        StampaRiga(continua + "getto il modello di calcolo cui si fa riferimento è quello di trave continua su più "
                              "appoggi. Vengono considerati come appoggi i puntelli eventualmente presenti. ");
        titolo("MODELLO STRUTTURALE IN FASE DI ESERCIZIO");
        StampaRiga("In fase di esercizio (2^a fase) e cioè  dopo che il calcestruzzo gettato abbia fatto presa ed "
                   "abbia quindi resa collaborante la sezione composta dal pannello predalle, dall'armatura armatura "
                   "aggiuntiva e dal calcestruzzo indurito il nuovo elemento strutturale ha il compito di portare i "
                   "carichi definiti per la fase d'esercizio e riportati nelle relative tabelle. ");
        StampaRiga(continua + "esercizio il modello di calcolo cui si fa riferimento è quello di trave continua su "
                              "più appoggi. ");
    } else if (T >= 5 && T <= 9) {
        titolo("Modello strutturale");
        // Types 5 to 9 have one model and differ only in what the resisting members are and what
        // they carry. The final else is type 9, the only one of the range left after 7, 5, 6 and
        // 8. The continuous-beam sentence after the chain is common to all five.
        if (T == 7)
            StampaRiga("Gli elementi strutturali resistenti sono costituiti da profilati di acciaio accostati a secco ; "
                       "essi hanno compito di portare il peso proprio  nonché i carichi di progetto riportati nelle "
                       "apposite tabelle. ");
        else if (T == 5 || T == 6)
            StampaRiga("L'elemento strutturale resistente è costituito da un profilato di lamiera grecata;esso ha "
                       "compito di portare il peso proprio nonché i carichi di progetto riportati nelle apposite "
                       "tabelle. ");
        else if (T == 8) {
            StampaRiga("Gli elementi strutturali resistenti sono costituiti da profilati in legno ; essi hanno compito "
                       "di portare il peso proprio,  il peso del tavolato nonché i carichi di progetto riportati nelle "
                       "apposite tabelle. ");
            // For type 8 the planking gets a paragraph of its own because it is a structural
            // member as well as a load on the beams; StampaVerificaTavolato checks it as such.
            StampaRiga("Il tavolato stesso ha funzione strutturale; esso è costituiti da profilati in legno affiancati "
                       "ed ha il compito di portare il peso proprio,  nonché i carichi di progetto riportati nelle "
                       "apposite tabelle. ");
        } else
            StampaRiga(" Gli elementi strutturali resistenti sono costituiti da profilati di acciaio; essi hanno "
                       "compito di portare il peso proprio, quello degli interposti tavelloni e del getto di "
                       "calcestruzzo di completamento  nonché i carichi di progetto riportati nelle apposite tabelle. ");
        StampaRiga("Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche il modello di "
                   "calcolo cui si fa riferimento e' quello di trave continua su più appoggi.");
    } else if (T == 12) {
        RigheVuote(1);
        StampaRiga("Modello strutturale", true);
        StampaRiga("Verifica di un solaio legno-cls realizzato con travi in legno lamellare e con connettori metallici "
                   " annegati nella soletta di calcestruzzo.");
        // Type 12 is described in the service phase alone. That rests on the assumption stated in
        // this sentence, that the timber beams stay propped while the concrete is cast and cures.
        StampaRiga("Si descrive nel seguito solamente la verifica nell'unica fase di esercizio della struttura a cls "
                   "maturato, supponendo, pertanto, che le travi di legno siano state puntellate durante l'intera fase "
                   "di getto e di maturazione del cls.");
        RigheVuote(1);
    }
    RigheVuote(1);
}

// The phase argument counts from 0: 0 is phase 1 and 1 is phase 2. It is also the first index into
// the nodes' load arrays.
void TRelazioneSolaio::StampaCarichiNodiFase1() { StampaCarichiNodi(0); }
void TRelazioneSolaio::StampaCarichiNodiFase2() { StampaCarichiNodi(1); }

// Goes through the user actions of one phase and writes a table for each action that loads some
// node, listing only the loaded nodes. The parapet loads at the cantilever tips come last, on both
// ways out of the method.
void TRelazioneSolaio::StampaCarichiNodi(int fase)
{
    const auto& m = *locClass;
    vantor::IncrementaParagrafo(3);
    // The phase is named only when the floor has two. On a floor of one phase the title ends with
    // a full stop instead.
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        (DueFasi() ? (fase == 0 ? ". Carichi concentrati sui nodi - Fase 1"
                                                : ". Carichi concentrati sui nodi - Fase 2")
                                   : ". Carichi concentrati sui nodi."),
                    true);
    const int U = m.getNumAzioniUtente(fase);
    if (U == 0) {
        StampaRiga("Non sono state definite azioni concentrate sui nodi.");
        RigheVuote(1);
        // Parapet loads are not user actions, so they have to be printed even when the user
        // defined none; returning without this call would lose them from the report.
        StampaCarichiPuntaSbalzi(fase);
        return;
    }
    auto introduzione = [&] {
        StampaRiga("Nelle tabelle successive sono riportati i soli nodi della struttura interessati da azioni "
                   "concentrate definite dall'utente nella relativa condizione di carico ed in modo particolare si "
                   "sono elencati:");
        RigheVuote(1);
        StampaRiga("Fx     :  Azione  sul nodo in direzione X [daN]");
        StampaRiga("Fz     :  Azione  sul nodo in direzione Z [daN]");
        StampaRiga("M      :  Coppia  sul nodo [daNm]");
        RigheVuote(1);
    };
    // For phase 1 the introduction is written once, ahead of all the actions. For phase 2 the loop
    // writes it before each table, so there it appears only when an action loads some node.
    if (fase == 0)
        introduzione();
    // A value that is not a number counts as a load.
    auto carico = [](float v) { return !(v == 0); };
    const auto f = static_cast<std::size_t>(fase);
    for (int a = 1; a <= U; ++a) {
        // Actions are numbered from 1 but stored from 0: action 1 is read at k = 0.
        // getNomeAzioniUtente below takes the number a, not k.
        const auto k = static_cast<std::size_t>(a - 1);
        // One non-zero component out of Fx, Fz and M is enough. The same test decides whether the
        // action gets a table and which nodes get a row, so a change to it affects both.
        auto caricato = [&](const TPDL_Nodo& n) {
            return carico(n.Carichi[f][k].Fx) || carico(n.Carichi[f][k].Fz) || carico(n.Momenti[f][k]);
        };
        bool presente = false;
        for (const auto& n : m.Nodi())
            presente = presente || caricato(n);
        const std::string nome = m.getNomeAzioniUtente(fase, a);
        if (!presente) {
            // An action that loads no node is still named, in a sentence, so the reader sees it
            // was considered. The continue comes before any table is opened, so there is none to
            // close.
            StampaRiga("Non sono stati inseriti valori <>0 per l'azione " + nome);
            continue;
        }
        if (fase == 1)
            introduzione();
        StampaRiga(nome);
        // The buffers belong to the context and still hold what the previous table left in them.
        // Bold, alignment and widths are therefore set again before each table is opened.
        AzzeraBold();
        Align.fill(1);
        // Four widths for four columns: this count, the argument of ApriTabellaVerifica, the
        // headings and the cells filled in the loop have to change together.
        Larg[0] = Larg[1] = Larg[2] = Larg[3] = 1500;
        ApriTabellaVerifica(4);
        Intestazioni({"Nodo", "Fx", "Fz", "M"});
        for (int i = 0; i < m.NumNodi(); ++i) {
            const auto& n = m.Nodi()[static_cast<std::size_t>(i)];
            if (!caricato(n))
                continue;
            // The printed number is the node's position in the whole model, not its row in the
            // table. If only the third and fifth nodes are loaded, the rows read 3 and 5.
            Dati[0] = std::to_string(i + 1);
            // Values are printed as stored, with two decimals. A load of 0.004 is not zero, so its
            // node keeps its row although the cell reads 0.00.
            Dati[1] = floatS(n.Carichi[f][k].Fx);
            Dati[2] = floatS(n.Carichi[f][k].Fz);
            Dati[3] = floatS(n.Momenti[f][k]);
            RigaTabella(false);
        }
        // The table must be closed inside the loop, because the next action begins with plain
        // lines of text.
        vantor::Rtf_ChiudiTabella();
    }
    RigheVuote(1);
    StampaCarichiPuntaSbalzi(fase);
}

// The parapets at the cantilevers' free tips, in the load conditions the
// calculation puts them in: the weight with the structural permanent
// loads, the couple with the service load, the seismic force in the
// seismic condition.
void TRelazioneSolaio::StampaCarichiPuntaSbalzi(int fase)
{
    const auto v = CarichiPropriSbalzi(fase);
    bool presente = false;
    // A tip weight or couple on any one cantilever is enough to open the table. Without either,
    // the method returns before writing anything, so floors without parapets show no empty
    // heading. A value that is not a number differs from 0 and counts as a load.
    for (const auto& c : v)
        presente = presente || c.CaricoPunta != 0 || c.MomentoPunta != 0;
    if (!presente)
        return;
    StampaRiga("Carichi in punta agli sbalzi (parapetto): forza Fz [daN] e coppia M [daNm] sul nodo di estremità "
               "libera, nella condizione di carico che li comprende.");
    RigheVuote(1);
    AzzeraBold();
    Align.fill(1);
    Larg[0] = 2500;
    Larg[1] = Larg[2] = Larg[3] = Larg[4] = 1500;
    ApriTabellaVerifica(5);
    Intestazioni({"Nome Azione", "Nodo", "Fx", "Fz", "M"});
    // Fills one row, with Fx fixed at zero because the tip loads act only along Z or as a couple.
    // The node number is printed as it comes, since Nodo already counts from 1.
    auto riga = [&](const std::string& nome, int nodo, double fz, double mm) {
        Dati[0] = nome;
        Dati[1] = std::to_string(nodo);
        Dati[2] = floatS(0);
        Dati[3] = floatS(fz);
        Dati[4] = floatS(mm);
        RigaTabella(false);
    };
    for (const auto& c : v) {
        // Each cantilever gives up to three rows, one per load condition, and a zero load gives
        // none. The weight is held as a positive downward force while Z points up, so 50 daN is
        // printed as -50.00. The seismic force is negated in the same way; the couple already has
        // the sign of a node's couple and is passed unchanged.
        if (c.CaricoPunta != 0)
            riga("Permanenti strutturali", c.Nodo, -c.CaricoPunta, 0);
        if (c.MomentoPunta != 0)
            riga("ESERCIZIO", c.Nodo, 0, c.MomentoPunta);
        if (c.SismaPunta != 0)
            riga("Sisma", c.Nodo, -c.SismaPunta, 0);
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::CapitoloArmaturaLongitudinale()
{
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". Armatura longitudinale", true);
    // The argument is false because the numbered heading above is already the contents entry for
    // this chapter; true would ask for a second one.
    StampaArmaturaLongitudinale(false);
}

} // namespace pendrel
