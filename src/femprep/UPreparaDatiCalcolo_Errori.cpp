// The preparation error list: add operations and the Italian sentences.
#include <cmath>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace femprep {

using vantor::Format;

namespace {

// Membership in this table is the only thing that makes an entry a warning; a number left out
// counts as a blocking error. The values are the integer forms of the error types, so inserting or
// renumbering an enumerator silently changes the severity of others. Type 10 is listed and warns,
// while 11 is not and makes ContieneErrori return true.
constexpr int kWarning[] = {2,  8,  10, 14, 16, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33,
                            34, 35, 36, 37, 39, 46, 47, 48, 52, 55, 59, 60, 71, 72, 74, 80, 82, 83, 84, 85};

// Integers travel as floats and are shown truncated toward zero.
long long I(float v)
{
    // The float is widened to double first, which is exact, so the truncation sees precisely the
    // stored value: 2.9 gives 2 and -2.9 gives -2. A float holds whole numbers exactly only up to
    // 16777216, so 16777217 is already rounded to 16777216 by the time it is stored in the entry.
    return vantor::TruncChk(static_cast<double>(v));
}

double G(float v)
{
    return static_cast<double>(v);
}

// Caps the decimals at two for a value that is joined into a sentence with + instead of passing
// through a Format placeholder.
std::string FormatoDueDecimaliMax(double v) { return vantor::FormatoDecimaliMax(v, 2); }

// Joins with a bare comma and no space: {3, 7, 12} becomes "3,7,12". An empty list gives an empty
// string, so the sentence then shows nothing after the word "fili".
std::string Unisci(const std::vector<int>& v)
{
    std::string r;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The separator goes before every element except the first, which avoids a trailing comma.
        if (i > 0)
            r += ",";
        r += std::to_string(v[i]);
    }
    return r;
}

// Kinds 2 and 3 are the members that the sentences identify by their two 3D nodes. In this file
// kind 0 is worded as a beam between fixed lines and kind 1 as a column on one fixed line.
bool E3D(int tipo)
{
    return tipo == 2 || tipo == 3;
}

std::string FiliMuroTesto(const TModelloTestiErrori& m, float numero, float piano)
{
    // Both start at zero so that the text stays defined, reading "0-0", if the lookup leaves them
    // unwritten.
    int f1 = 0, f2 = 0;
    m.FiliMuro(static_cast<int>(I(numero)), static_cast<int>(I(piano)), f1, f2);
    return Format("%d-%d del piano %d", {f1, f2, I(piano)});
}

// Builds the sentence without the suffix. The three floats have no fixed meaning: each case
// decides whether they are numbers, storeys, reason codes or flags, so whoever adds an entry must
// fill a, b and c in the order its case reads them here. Names and fixed lines are looked up in
// the model when the text is requested, not when the entry is added, so the model passed in has to
// be the one the numbers refer to.
std::string TestoBase(const TModelloTestiErrori& m, const TPreparaDatiCalcoloErrore& e)
{
    const float a = e.a, b = e.b, c = e.c;
    switch (static_cast<int>(e.tipo)) {
    case TE_PlateaNonSuPiano:
        return Format("La platea %g del piano %g non giace su un piano geometrico", {G(a), G(b)});
    case TE_MuraturaSuTrave:
        // c is both the storey that gets printed and the switch between two sentences. With a
        // non-zero storey the text reports a masonry wall that does not continue on the storey
        // below; with c = 0 it reports that the beam under the wall is not a foundation beam.
        if (c != 0)
            return Format("Sulla trave %g-%g del piano %g è presente una parete in muratura senza soluzione di "
                          "continuità al piano inferiore.",
                          {G(a), G(b), G(c)});
        return Format("La trave %g-%g del piano %g, sulla quale è presente una parete in muratura, non è una trave "
                      "di fondazione.",
                      {G(a), G(b), G(c)});
    case TE_PrimoPeriodo:
        return "Il valore di T1= " + FormatoDueDecimaliMax(G(a)) +
               " non rientra nei valori previsti dalla normativa per l'utilizzo dell'analisi statica";
    // Gives an empty sentence on purpose instead of falling to the default, so the type is visibly
    // handled; a suffix, if present, is still appended by the caller.
    case TE_Riservato:
        return {};
    case TE_StopCalcolo:
        return "Calcolo interrotto dall'utente";
    case TE_PilastriNonArmati:
    case TE_TraviNonArmate:
    case TE_ParetiNonArmate: {
        // Indexed by the distance from TE_PilastriNonArmati, so the three enumerators must stay
        // consecutive and in the order columns, beams, walls. Reordering them would pair a type
        // with the wrong words, and a gap would index past the array.
        static const char* cosa[] = {"pilastri in calcestruzzo non armati", "travi in calcestruzzo non armate",
                                     "pareti in calcestruzzo non armate"};
        std::string s = std::string("Non è possibile effettuare il calcolo in presenza di ") +
                        cosa[static_cast<int>(e.tipo) - TE_PilastriNonArmati];
        // Only the exact value 1 adds the mention of the added storey; any other value leaves the
        // general sentence.
        if (a == 1)
            s += " al piano di soprelevazione";
        return s;
    }
    case TE_PlateaFondazione:
        return "Tutte le platee inserite saranno considerate come platee di fondazione";
    case TE_NodiIsolatiConVincoliDinamica:
        return "Non è possibile effettuare l'analisi dinamica in presenza di nodi isolati vincolati";
    case TE_AsteCoincidenti: {
        // Here a and b are global member numbers, and AstaGlob resolves each to its kind, fixed
        // lines, storey and 3D nodes.
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        const TInfoAstaTesto q = m.AstaGlob(static_cast<int>(I(b)));
        // Fixed lines are used only when both members are beams between them. If just one is of
        // another kind, both are named by their 3D nodes, so that the pair is described in a
        // single notation.
        if (p.tipo == 0 && q.tipo == 0)
            return Format("Impossibile fondere le travi collocate tra i fili fissi %d-%d del piano %d e %d-%d del "
                          "piano %d coincidenti e con caratteristiche diverse.",
                          {p.filo1, p.filo2, p.piano, q.filo1, q.filo2, q.piano});
        return Format("Impossibile fondere le aste collocate tra i nodi 3D %d-%d e %d-%d coincidenti e con "
                      "caratteristiche diverse.",
                      {p.nodo1Glob, p.nodo2Glob, q.nodo1Glob, q.nodo2Glob});
    }
    case TE_PercentualeMuratura:
        // The same shortage is worded for formwork-block walls or for ordinary masonry depending
        // on the archive in use, not on anything stored in the entry.
        if (m.ArchivioBloccoCassero())
            return "Percentuale in volume delle pareti Blocco-cassero insufficiente per effettuare il calcolo";
        return "Percentuale in volume della muratura insufficiente per effettuare il calcolo";
    case TE_PGAElementiSER_PREM:
        return "Non è possibile fare il calcolo PGA. Presenza di elementi con armatura a traliccio";
    case TE_PGAIsolatori:
        return "Non è possibile fare il calcolo PGA. Presenza di isolatori friction pendulum";
    case TE_PGAElemNonArmato:
    case TE_NLElemNonArmato: {
        // a selects the element class (1 member, 2 wall, 3 raft) and b is the element's global
        // number. The two error types share the wording, and any other class yields an empty
        // sentence.
        const int kind = static_cast<int>(I(a));
        if (kind == 1) {
            const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(b)));
            if (p.tipo == 0)
                return Format("ATTENZIONE. La trave collocata tra i fili fissi %d-%d del piano %d non è armata",
                              {p.filo1, p.filo2, p.piano});
            if (p.tipo == 1)
                return Format("ATTENZIONE. Pilastro %d del piano %d non armato", {p.filo1, p.piano});
            return Format("ATTENZIONE. L'asta collocata tra i nodi 3D %d-%d non è armata", {p.nodo1Glob, p.nodo2Glob});
        }
        if (kind == 2) {
            int f1 = 0, f2 = 0, s = 0;
            // MuroGlob starts from a global number and also returns the storey, whereas
            // FiliMuroTesto expects the wall's number within a storey plus that storey. The two
            // numberings must not be swapped.
            m.MuroGlob(static_cast<int>(I(b)), f1, f2, s);
            return Format("ATTENZIONE. Muro %d-%d del piano %d non armato", {f1, f2, s});
        }
        if (kind == 3) {
            int n = 0, s = 0;
            m.MagliaGlob(static_cast<int>(I(b)), n, s);
            return Format("ATTENZIONE. Platea %d del piano %d non armata", {n, s});
        }
        return {};
    }
    case TE_TrRetPosZ: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        // Every kind other than 0 is described by 3D nodes here, columns included. The cases that
        // test E3D instead return nothing for a column.
        if (p.tipo == 0)
            return Format("Per la travatura collocata tra i fili fissi %d-%d del piano %d le quote degli attacchi e dei "
                          "nodi estremi non sono congruenti ",
                          {p.filo1, p.filo2, p.piano});
        return Format("Per la travatura collocata tra i nodi 3D %d-%d le quote degli attacchi e dei nodi estremi non "
                      "sono congruenti",
                      {p.nodo1Glob, p.nodo2Glob});
    }
    case TE_TrRetAltezzaPil: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        // b is a flag for the end of the member: zero is the initial end and any other value the
        // final one. TE_AssenzaPlintiSuTraviColl uses another convention, in which 1 is the
        // initial end.
        const std::string fine = b != 0 ? "FINALE" : "INIZIALE";
        if (p.tipo == 0)
            return Format("L'altezza della travatura collocata tra i fili fissi %d-%d del piano %d è maggiore "
                          "dell'altezza del pilastro ",
                          {p.filo1, p.filo2, p.piano}) +
                   fine;
        return Format("L'altezza della travatura collocata tra i nodi 3D %d-%d è maggiore dell'altezza del pilastro ",
                      {p.nodo1Glob, p.nodo2Glob}) +
               fine;
    }
    case TE_DeltaZ: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        // The spaces around the word are part of the string because it is placed between two
        // literals that have none of their own at the joint.
        const std::string fine = b != 0 ? " finale " : " iniziale ";
        if (p.tipo == 0)
            return "Il valore del posizionamento verticale dell'estremo" + fine +
                   Format("della trave collocata tra i fili fissi %d-%d del piano %d è al di fuori del range consigliato",
                          {p.filo1, p.filo2, p.piano});
        // Only kinds 2 and 3 reach this wording. A member of kind 1 passes both tests and gets an
        // empty sentence.
        if (E3D(p.tipo))
            return "I valori dello spostamento in Z dell'estremo" + fine +
                   Format("dell'asta collocata tra i nodi 3D %d-%d è al di fuori del range consigliato",
                          {p.nodo1Glob, p.nodo2Glob});
        return {};
    }
    case TE_TipSolMagliaNonAssegnata:
        return Format("Tipologia non assegnata per la maglia di solaio %g del piano %g. Cancellare e reinserire la "
                      "maglia per risolvere il problema",
                      {G(a), G(b)});
    case TE_TipSolPannelloNonAssegnata: {
        std::string parte;
        // c tells which part of the load element lacks a type: 2 and 3 are the right and left
        // balcony, 4 and 5 the right and left floor. Another code leaves the part blank but the
        // sentence is still produced, with its two numbers and the storey.
        switch (static_cast<int>(I(c))) {
        case 2: parte = "balcone destro"; break;
        case 3: parte = "balcone sinistro"; break;
        case 4: parte = "solaio destro"; break;
        case 5: parte = "solaio sinistro"; break;
        default: break;
        }
        int i1 = 0, i2 = 0;
        // a is the number of the load element and b its storey. The two integers returned are the
        // pair printed as "%d-%d", since the element's own number would mean little to the user.
        m.InteriCarico(static_cast<int>(I(a)), static_cast<int>(I(b)), i1, i2);
        return "Tipologia non assegnata per il " + parte +
               Format(" %d-%d del piano %g. Cancellare e reinserire il pannello per risolvere il problema",
                      {i1, i2, G(b)});
    }
    case TE_TraveNoFondSuPlinto:
        return Format("Sul plinto %d del piano %d convergono travi non di fondazione", {I(a), I(b)});
    case TE_MuraturaDiscontinua:
        return Format("Tra i fili fissi %g-%g del piano %g è presente una parete in muratura senza soluzione di "
                      "continuità al piano inferiore.",
                      {G(a), G(b), G(c)});
    case TE_GeometriaPlintiSuPilastro:
        return Format("Le dimensioni o la posizione del pilastro presente sul plinto %d del piano %d sono "
                      "incompatibili con il plinto stesso",
                      {I(a), I(b)});
    case TE_GeometriaPlintiSuTrave: {
        int f1 = 0, f2 = 0;
        // Piles are reported by the beam's two fixed lines, so the beam number in a is resolved
        // together with the storey in b; a itself never appears in the text.
        m.FiliTrave(static_cast<int>(I(a)), static_cast<int>(I(b)), f1, f2);
        return Format("I pali presenti sulla trave %d-%d del piano %d sono posizionati al di fuori dell'ingombro "
                      "della trave stessa",
                      {f1, f2, I(b)});
    }
    case TE_BicchPlintoSenzaPil:
        return Format("Sul plinto con bicchiere %d del piano %d non è presente il corrispondente pilastro al piano "
                      "superiore",
                      {I(a), I(b)});
    case TE_ConsolidamentoEliminato:
        return "Sul muro " + FiliMuroTesto(m, a, b) +
               " sono stati eliminati alcuni consolidamenti per incompatibilità geometrica";
    case TE_ConsolidamentoSuVoltaEliminato:
        return Format("Sulla volta %d del piano %d sono stati eliminati alcuni consolidamenti per incompatibilità "
                      "geometrica",
                      {I(a), I(b)});
    case TE_CaricoConcEliminato:
        return "Sul muro " + FiliMuroTesto(m, a, b) +
               " sono stati eliminati alcuni carichi concentrati per incompatibilità geometrica";
    case TE_ArchitraveEliminata:
        return "Sul muro " + FiliMuroTesto(m, a, b) +
               " sono state eliminate una o più architravi per incompatibilità geometrica";
    case TE_ArchitraveNonPresenteDurisol:
        return "Su uno o più fori della parete di tipo Blocco-cassero " + FiliMuroTesto(m, a, b) +
               " non è presente l'architrave";
    case TE_CerchiaturaEliminata:
        return "Sul muro " + FiliMuroTesto(m, a, b) +
               " sono state eliminate una o più cerchiature per incompatibilità geometrica";
    case TE_ArchiEliminati:
        return "Sul muro " + FiliMuroTesto(m, a, b) +
               " sono stati eliminati uno o più archi per incompatibilità geometrica";
    case TE_NodoConElementiEliminato: {
        std::string cosa;
        // b names what the deleted node was carrying, from 1 for restraints to 6 for couples. The
        // words are inserted into the middle of the sentence, and an unknown code leaves that
        // place empty while the node number in a is still shown.
        switch (static_cast<int>(I(b))) {
        case 1: cosa = "vincoli"; break;
        case 2: cosa = "Molle"; break;
        case 3: cosa = "Cedimenti vincolari"; break;
        case 4: cosa = "masse"; break;
        case 5: cosa = "forze"; break;
        case 6: cosa = "coppie"; break;
        default: break;
        }
        return Format("Il nodo 3D n. %d, con presenza di %s è stato eliminato", {I(a), cosa});
    }
    case TE_SolaioConPerditaCarico:
        return Format("Una parte del carico del solaio %d del piano %d è stata eliminata perchè non scarica su nessun "
                      "elemento di contorno ",
                      {I(a), I(b)});
    case TE_QuilletConPerditaCarico:
        return Format("Il carico distribuito sulla travatura %d - %d del piano %d è stato eliminato perchè non sono "
                      "stati definiti i punti di appoggio degli arcarecci",
                      {I(a), I(b), I(c)});
    case TE_TraveTroppoStretta:
        return Format("La trave %d - %d del piano %d ha l'anima inferiore a 20cm (DM2008 7.4.6.1.1)",
                      {I(a), I(b), I(c)});
    case TE_LargTraveInfLargPil:
        return Format("La trave %d - %d del piano %d non rispetta il controllo geometrico del punto 7.4.6.1.1",
                      {I(a), I(b), I(c)});
    case TE_IsoFPDiversi:
        return "Sono presenti tipi diversi di isolatori in presenza di sistema friction pendulum";
    case TE_IsoFPSuPiuPiani:
        return "Sono presenti isolatori a livelli diversi in presenza di sistema friction pendulum";
    case TE_PGAnlSezNonValide:
        return "Calcolo non possibile. Eliminare le tipologie \"Isolatore\" e/o \"Generica\" dall'archivio";
    case TE_AssenzaCordoliPianoSE:
        return "Calcolo non possibile. Tutte le pareti in muratura al di sotto di un piano di soprelevazione devono "
               "avere un cordolo in cls";
    case TE_TraveAccoppiamentoNonValida: {
        std::string regola;
        // The reason code in c is turned into text first and then put in the parentheses. Codes 11
        // to 15 clear the text, so the sentence ends with "()"; undocumented codes produce a
        // generic phrase instead of failing.
        TestoRegolaTraveAccoppiamento(static_cast<int>(I(c)), regola);
        return Format("La trave di accoppiamento numero %d del piano %d non è valida (%s)", {I(a), I(b), regola});
    }
    case TE_GeometriaPREMNonValida: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        if (p.tipo == 0)
            return Format("Geometria non valida per l'asta PREM collocata tra i fili fissi %d-%d del piano %d",
                          {p.filo1, p.filo2, p.piano});
        if (E3D(p.tipo))
            return Format("Geometria non valida per l'asta PREM collocata tra i nodi 3D %d-%d",
                          {p.nodo1Glob, p.nodo2Glob});
        return {};
    }
    case TE_GeometriaVolta:
        return Format("Geometria della volta %g del piano %g non valida", {G(a), G(b)});
    case TE_IncompatibilitaConsolidamenti:
        // Only c is read: it is the reason, from 1 to 3. An unknown reason gives an empty
        // sentence.
        switch (static_cast<int>(I(c))) {
        case 1: return "Consolidamenti in c.a. validi solo per il calcolo PGA";
        case 2: return "Consolidamenti in c.a. validi solo per aste armate";
        case 3: return "Non è prevista la presenza contemporanea di consolidamenti ed FRP";
        default: return {};
        }
    case TE_ParetiSismicheWarn:
        // a is looked up as a frame with FiliTelaio, while the non-dissipative case below uses
        // FiliGruppo and also prints a storey. The reason in c must lie within 0 and 15, because
        // TestoSistemaPareti range-checks it; code 0 leaves nothing after the closing full stop.
        return Format("Errore parete dissipativa %d (fili %s). %s",
                      {I(a), Unisci(m.FiliTelaio(static_cast<int>(I(a)))), TestoSistemaPareti(static_cast<int>(I(c)))});
    case TE_ParetiNonSismicheWarn:
        return Format("Errore parete non dissipativa %d (fili %s - piano %d). %s",
                      {I(a), Unisci(m.FiliGruppo(static_cast<int>(I(a)))), I(b),
                       TestoSistemaPareti(static_cast<int>(I(c)))});
    case TE_ParetiSismicheWarnQ:
        // Where to set them, or the way out: the general data.
        return "Il fattore di struttura utilizzato richiede la definizione di pareti dissipative: indicarle nei "
               "dati generali (\"Pareti dissipative lungo X\", \"Pareti dissipative lungo Y\") o usare un fattore "
               "di comportamento non superiore a 1.5";
    case TE_BucklingConPareti:
        return "Analisi di buckling non disponibile in assenza di elementi monodimensionali di elevazione";
    case TE_PGAnlRinfCamNonValido:
        return "Calcolo non possibile. Eliminare i rinforzi CAM dall'archivio";
    case TE_AssenzaPlintiSuTraviColl: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        // Exactly 1 means the initial end and every other value, 0 included, the final end. This
        // differs from the truss and vertical-offset cases, where 0 is the initial end, so a
        // caller must not reuse its flag between them.
        const std::string fine = I(b) == 1 ? " (estremo iniziale)" : " (estremo finale)";
        if (p.tipo == 0)
            return Format("Non sono presenti plinti o vincoli sulla trave di collegamento collocata tra i fili fissi "
                          "%d-%d del piano %d",
                          {p.filo1, p.filo2, p.piano}) +
                   fine;
        if (E3D(p.tipo))
            return Format("Non sono presenti plinti o vincoli sulla trave di collegamento collocata tra i nodi 3D %d-%d",
                          {p.nodo1Glob, p.nodo2Glob}) +
                   fine;
        return {};
    }
    case TE_MaterialeLegnoNonValido:
        return "Il seguente materiale non è compatibile con la normativa UNI 11035-2 del 2010: " +
               m.NomeMaterialeLegno(static_cast<int>(I(a)));
    case TE_SezionePREMInsufficiente: {
        const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
        if (p.tipo == 0)
            return Format("La trave collocata tra i fili fissi %d-%d del piano %d non è modellabile in prima fase",
                          {p.filo1, p.filo2, p.piano});
        if (E3D(p.tipo))
            return Format("L'asta collocata tra i nodi 3D %d-%d non è modellabile in prima fase",
                          {p.nodo1Glob, p.nodo2Glob});
        return {};
    }
    case TE_NessunPianoReale:
        return "Nessun piano reale definito. Impossibile effettuare il calcolo";
    case TE_UnSoloPianoReale:
        return "Forze sismiche orizzontali equivalenti non calcolabili in presenza di un solo piano reale";
    case TE_PercMuroVoltaInsufficiente:
        return "La percentuale di muratura del muro " + FiliMuroTesto(m, a, b) +
               " è insufficiente per sostenere la volta soprastante";
    case TE_PercMuraturaNodoInsufficiente:
        return Format("In corrispondenza del filo fisso %d del piano %d la percentuale di massa muraria resistente è "
                      "insufficiente",
                      {I(a), I(b)});
    case TE_MuroAreaNulla:
        return "Il muro " + FiliMuroTesto(m, a, b) + " ha area nulla";
    case TE_W_truss:
        return Format("L'asta %d viene modellata come asta reticolare. Vincoli interni dell'utente ignorati. ", {I(a)});
    case TE_SpinteTerreno:
        // c separates the two kinds of earth pressure: 0 is static and anything else dynamic. The
        // wall comes from a and b, as in the other wall sentences.
        return "Al muro " + FiliMuroTesto(m, a, b) +
               Format(" sono state assegnate delle spinte del terreno %s, ma le relative azioni di carico non sono "
                      "presenti",
                      {c != 0 ? "dinamiche" : "statiche"});
    case TE_ErroreInternoCenRig:
        return "Errore interno nel calcolo dei baricentri";
    case TE_DatiNodoValidiSoloTelaioEquiv:
        // a holds the reason. Each one names a feature reserved to the equivalent-frame
        // calculation with deformable floors; 1 concerns 3D nodes, 2 nodal forces and 3 master
        // nodes.
        switch (static_cast<int>(I(a))) {
        case 1:
            return "E' possibile calcolare nodi 3D solo con il calcolo a telaio equivalente + impalcati deformabili";
        case 2:
            return "E' possibile calcolare forze concentrate sui nodi solo con il calcolo a telaio equivalente + "
                   "impalcati deformabili";
        case 3:
            return "La gestione dei nodi master è prevista solo con il calcolo a telaio equivalente + impalcati "
                   "deformabili";
        default: return {};
        }
    case TE_DatiAstaValidiSoloTelaioEquiv:
        // Same scheme as the node case above but with its own numbering for members, from 1 for
        // trusses to 5 for distributed loads, so a code is meaningful only together with its error
        // type.
        switch (static_cast<int>(I(a))) {
        case 1:
            return "E' possibile calcolare travature reticolari solo con il calcolo a telaio equivalente + impalcati "
                   "deformabili";
        case 2:
            return "E' possibile calcolare aste 3D solo con il calcolo a telaio equivalente + impalcati deformabili";
        case 3:
            return "E' possibile vincolare internamente le travi solo con il calcolo a telaio equivalente + impalcati "
                   "deformabili (escluso rotazione Y)";
        case 4:
            return "E' possibile vincolare internamente i pilastri solo con il calcolo a telaio equivalente + "
                   "impalcati deformabili (escluso rotazione Y o Z)";
        case 5:
            return "E' possibile assegnare carichi distribuiti sulle aste solo con il calcolo a telaio equivalente + "
                   "impalcati deformabili";
        default: return {};
        }
    case TE_AllineamentoMuriNonValidoTelaioEquiv:
        return "Per il calcolo a telaio equivalente + impalcati deformabili è necessario che i muri e le travi siano "
               "allineati verticalmente";
    case TE_AllineamentoMuriNonValidoCostrSempl:
        return "Per il calcolo delle costruzioni semplici è necessario che i muri e le travi siano allineati "
               "verticalmente";
    case TE_DatiNonValidiTelaioEquiv: {
        // The common opening ends with a space, and each case supplies the rest starting with its
        // verb.
        std::string s = "In questa versione del programma non è possibile ";
        switch (static_cast<int>(I(a))) {
        case 1: return s + "calcolare archi con il calcolo a telaio equivalente + impalcati deformabili";
        case 2: return s + "calcolare volte con il calcolo a telaio equivalente + impalcati deformabili";
        case 3: return s + "calcolare pareti in ca con il calcolo a telaio equivalente + impalcati deformabili";
        case 4:
            return s + "calcolare pilastri in muratura con il calcolo a telaio equivalente + impalcati deformabili";
        case 5:
            return s + "considerare la spinta del terreno con il calcolo a telaio equivalente + impalcati deformabili";
        default: return s;
        }
    }
    case TE_DatiNonValidiCostrSemplici: {
        const std::string prevede = "Il calcolo per costruzioni semplici prevede ";
        const std::string nonPrevede = "Il calcolo per costruzioni semplici non prevede ";
        // The codes are grouped by opening, not by number, which is why 10 follows 1: those two
        // state what the calculation allows, while 2 to 9 state what it excludes.
        switch (static_cast<int>(I(a))) {
        case 1: return prevede + "solo pareti in muratura ordinaria o armata";
        case 10: return prevede + "solo consolidamenti dei seguenti tipi: intonaco armato, iniezioni di malta";
        case 2: return nonPrevede + "presenza contemporanea di muratura ordinaria e armata";
        case 3: return nonPrevede + "strutture in muratura armata con più di 4 impalcati";
        case 4: return nonPrevede + "strutture in muratura ordinaria con più di 3 impalcati";
        case 5: return nonPrevede + "archi o volte";
        case 6: return nonPrevede + "Pilastri";
        case 7: return nonPrevede + "aste modellate nel 3D";
        case 8: return nonPrevede + "travi di elevazione (previsti solo cordoli)";
        case 9: return nonPrevede + "travi di fondazione senza muro sovrastante";
        default: return {};
        }
    }
    case TE_AngoloMuroNonValidoCostrSemplici:
        return "Per il calcolo delle costruzioni semplici è necessario che i muri siano orientati in pianta lungo le "
               "direzioni degli assi principali";
    case TE_AstaSpezzataSuMuro:
        return "Non è possibile spezzare un cordolo";
    case TE_SolaioConsolidatoNonArmato:
        return Format("E' necessario inserire l'armatura per il solaio (consolidato) %d del piano %d", {I(a), I(b)});
    case TE_DatiGenNonValidiCostruzioniSemplici:
        return "Attenzione: Alcune preferenze di calcolo inserite dall´utente non rispettano le prescrizioni di "
               "normativa";
    case TE_PrimoPeriodoAnaStat:
        return "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile (impalcati con masse o "
               "rigidezza nulla)";
    case TE_SpettroSLUMinoreSpettroSLD:
        // a = 1 selects X and any other value Y. b is the period at which the two spectra were
        // compared, printed as a decimal number.
        return Format("Per il sisma in direzione %s lo spettro SLU per t=%f è inferiore allo spettro SLD. Rivedere il "
                      "fattore di struttura",
                      {I(a) == 1 ? "X" : "Y", G(b)});
    case TE_CordoloNonValido: {
        // The argument order is the reverse of most cases: a is the storey and b the member within
        // it. That is why the storey printed below comes from a, while the fixed lines come from
        // the record found.
        const TInfoAstaTesto p = m.Asta1(static_cast<int>(I(a)), static_cast<int>(I(b)));
        return Format("Le dimensioni del cordolo collocato tra i fili %d-%d del piano %d non rispettano le prescrizioni "
                      "geometriche previste dalla normativa",
                      {p.filo1, p.filo2, I(a)});
    }
    case TE_RigFes:
        return "Errore interno durante il calcolo dei coefficienti di rigidezza fessurata da carico assiale";
    case TE_PuntoDiControlloNonValido:
        return "Punto di controllo non valido. E' stato scelto un piano senza elementi strutturali";
    case TE_ErroreInternoMesh:
        // a is the class of element (1 wall, 2 raft, 3 vault), which shifts the number to b and
        // the storey to c. The wall is the only one named by its fixed lines, hence the call with
        // b and c instead of a and b.
        switch (static_cast<int>(I(a))) {
        case 1: return "Errore interno nel calcolo della mesh del muro " + FiliMuroTesto(m, b, c);
        case 2: return Format("Errore interno nel calcolo della mesh della platea %d del piano %d", {I(b), I(c)});
        case 3: return Format("Errore interno nel calcolo della mesh della volta %d del piano %d", {I(b), I(c)});
        default: return {};
        }
    case TE_MeshNonRiuscita:
        // a = 1 wall, 2 raft, 3 vault; b its number, c its storey; the reason
        // is the suffix.
        switch (static_cast<int>(I(a))) {
        case 1: return "Non è possibile generare la mesh del muro " + FiliMuroTesto(m, b, c);
        case 2: return Format("Non è possibile generare la mesh della platea %d del piano %d", {I(b), I(c)});
        case 3: return Format("Non è possibile generare la mesh della volta %d del piano %d", {I(b), I(c)});
        default: return {};
        }
    case TE_TipologieXLAM:
        return "Errore tipologia piastra " + m.NomeTipologiaPiastra(static_cast<int>(I(a))) + ". " +
               "Una sezione xlam deve avere un numero di strati dispari e deve essere simmetrica rispetto al piano "
               "mediano.";
    case TE_MatSerPiatto:
        return "Il piatto delle travi S.E.R. deve essere di Acciaio tipo UNI EN 10025-2 - S355";
    case TE_FondazioneSenzaTerreno:
        // c: 1 raft a of storey b, 2 foundation member of global number a.
        if (static_cast<int>(I(c)) == 1)
            return Format("La platea %d del piano %d non ha molle del terreno (modulo di Winkler nullo) né nodi "
                          "vincolati: i suoi carichi non trovano appoggio",
                          {I(a), I(b)});
        {
            // Reached for any c other than 1. Here a is a global member number and b is not used,
            // because the storey comes from the member record.
            const TInfoAstaTesto p = m.AstaGlob(static_cast<int>(I(a)));
            if (p.tipo == 0)
                return Format("La trave di fondazione tra i fili fissi %d-%d del piano %d non ha molle del terreno "
                              "(modulo di Winkler nullo) né nodi vincolati: i suoi carichi non trovano appoggio",
                              {p.filo1, p.filo2, p.piano});
            return Format("La trave di fondazione tra i nodi 3D %d-%d non ha molle del terreno (modulo di Winkler "
                          "nullo) né nodi vincolati: i suoi carichi non trovano appoggio",
                          {p.nodo1Glob, p.nodo2Glob});
        }
    case TE_VincoliNodoSuPlinto:
        return Format("Il nodo %d del piano %d ha vincoli propri: nelle direzioni vincolate valgono i vincoli, le molle "
                      "della tipologia di plinto solo nelle altre",
                      {I(a), I(b)});
    case TE_PlintoFuoriPlatea:
        // Zero stands for the whole raft: none of its plinths has a valid type, so no single
        // number can be given. From 1 upwards a is the plinth that lies outside the outline. In
        // both forms b is the raft and c the storey.
        if (I(a) == 0)
            return Format("I plinti della platea %d del piano %d non hanno una tipologia di plinto valida e non sono "
                          "considerati nel calcolo: assegnarla",
                          {I(b), I(c)});
        return Format("Il plinto %d della platea %d del piano %d è fuori dal suo contorno e non è considerato nel "
                      "calcolo: spostarlo dentro la platea o toglierlo",
                      {I(a), I(b), I(c)});
    case TE_PlintoFuoriTrave: {
        int f1 = 0, f2 = 0;
        // Resolved before a is tested because both sentences below name the beam by its fixed
        // lines. The beam number is in b and the storey in c, since a is taken by the plinth, with
        // 0 again meaning all the plinths of the beam.
        m.FiliTrave(static_cast<int>(I(b)), static_cast<int>(I(c)), f1, f2);
        if (I(a) == 0)
            return Format("I plinti della trave %d-%d del piano %d non hanno una tipologia di plinto valida e non "
                          "sono considerati nel calcolo: assegnarla",
                          {f1, f2, I(c)});
        return Format("Il plinto %d della trave %d-%d del piano %d è oltre le estremità della trave e non è "
                      "considerato nel calcolo: spostarlo lungo la trave o toglierlo",
                      {I(a), f1, f2, I(c)});
    }
    case TE_FattoreComportamentoVerticale:
        return Format("Il fattore di comportamento della componente sismica verticale (qz = %.2f) supera 1,5: senza "
                      "analisi che lo giustifichino il calcolo assume qz = 1,5",
                      {G(a)});
    // A type without a case gives an empty sentence, so a newly added type would be listed without
    // words until it has one. The same entry still counts as an error or a warning, as that
    // depends only on the table above.
    default:
        return {};
    }
}

} // namespace

// A plain scan of the table, so its order does not matter. A number that names no error type is
// simply not found and counts as an error, the stricter outcome.
bool ErroreEWarning(int tipo)
{
    for (int w : kWarning)
        if (w == tipo)
            return true;
    return false;
}

// The single place where entries are built: AggiungiErrore ends up here too, so severity and
// colouring in the 3D view follow one rule. Entries are appended without looking for duplicates,
// so a check that runs twice lists its message twice.
void AggiungiErroreSuffisso(TTipoErrore tipo, const std::string& suffisso, TVetPreparaDatiCalcoloErrori& errori,
                            float a, float b, float c, TFrameVis3D* vista3D, uint8_t TipoElem, int32_t NumElem)
{
    TPreparaDatiCalcoloErrore e;
    e.tipo = tipo;
    e.a = a;
    e.b = b;
    e.c = c;
    // Severity is fixed when the entry is added and stored with it. ContieneErrori reads this flag
    // and never consults the table again.
    e.warning = ErroreEWarning(static_cast<int>(tipo));
    e.suffisso = suffisso;
    // After the move the local entry must not be relied on, which is why the flag is read back
    // from the end of the list below.
    errori.push_back(std::move(e));
    // Marking an element is optional: it needs a view and a positive element number. With a null
    // view or NumElem 0 the entry is recorded all the same, which suits messages that concern the
    // whole model.
    if (vista3D != nullptr && NumElem > 0) {
        // The element is given result 2 for a warning and 3 for an error. The redraw follows at
        // once, so each added entry that names an element costs one redraw of the view.
        vista3D->AssegnaRisultatoVerifica(TipoElem, NumElem, errori.back().warning ? 2 : 3);
        vista3D->Ridisegna();
    }
}

// Shortcut for entries without a suffix. The order of the parameters differs from the function it
// calls: here the view comes before a, b and c, there it comes after them.
void AggiungiErrore(TTipoErrore tipo, TVetPreparaDatiCalcoloErrori& errori, TFrameVis3D* vista3D, float a,
                    float b, float c, uint8_t TipoElem, int32_t NumElem)
{
    AggiungiErroreSuffisso(tipo, std::string(), errori, a, b, c, vista3D, TipoElem, NumElem);
}

// Tells whether the list holds at least one entry that is not a warning. An empty list and a list
// made only of warnings both give false.
bool ContieneErrori(const TVetPreparaDatiCalcoloErrori& errori)
{
    for (const auto& e : errori)
        if (!e.warning)
            return true;
    return false;
}

// Full text of an entry: the sentence chosen by type, then the optional suffix that adds a
// specific reason, as for a mesh that could not be generated.
std::string TestoErrorePreparaDatiCalcolo(const TModelloTestiErrori& modello, const TPreparaDatiCalcoloErrore& errore)
{
    std::string s = TestoBase(modello, errore);
    // The trimmed copy serves only for the test, so a suffix made of blanks adds nothing and
    // leaves no stray full stop. A real suffix is appended as it was stored, with its own spaces.
    if (!vantor::Rifila(errore.suffisso).empty())
        s += ". " + errore.suffisso;
    return s;
}

// Text for the reason code of the two wall-system messages. The position in the table is the code,
// so new reasons belong at the end, and the upper limit in the check below has to grow with them.
std::string TestoSistemaPareti(int codice)
{
    static const char* testi[] = {
        "",
        "Alcuni nodi della parete non sono collegati alle fondazioni",
        "La parete è priva di elementi",
        "Presenza di discontinuità nella geometria della parete",
        "All'interno della parete sono ammesse solo travi generiche (senza vertici)",
        "Non sono ammessi pilastri all'interno della parete",
        "Il numero di fori supera il massimo consentito (20)",
        "Sono ammessi solo muri in calcestruzzo",
        "Tutti muri devono avere lo stesso materiale",
        "Tutti i muri di un piano devono avere lo stesso spessore",
        "Tutti i muri della parete devono essere allineati in pianta",
        "Tutti i muri della parete devono avere lo stesso verso",
        "Tutti i muri della parete devono essere allineati in altezza",
        "Tutti i muri della parete devono avere la stessa quota inferiore",
        "Non sono ammesse concavità",
        "I lati devono essere verticali",
    };
    // The check comes before the table is read because an index outside it would be undefined
    // behaviour. The limit 15 matches the sixteen entries, counting the empty one at 0.
    if (codice < 0 || codice > 15)
        vantor::LanciaRangeError(codice, 0, 15);
    return testi[codice];
}

// Writes the rule that a coupling beam breaks into the caller's string, replacing whatever it
// held. Every path assigns or clears it, so no text from a previous call can survive.
void TestoRegolaTraveAccoppiamento(int codice, std::string& testo)
{
    switch (codice) {
    case 0: testo = "Prevista solo nell'input generico con le NTC 2008 e 2018 o con gli Eurocodici in classe di duttilità alta"; break;
    case 1: testo = "Deve essere orizzontale"; break;
    case 2: testo = "Non deve appartenere ad un gruppo"; break;
    case 3: testo = "Può essere solo rettangolare in CLS"; break;
    case 4: testo = "Non deve essere presente un pilastro"; break;
    case 5: testo = "La luce netta deve essere inferiore a 3 volte l'altezza della sezione"; break;
    case 6: testo = "Non deve essere presente una parete sotto la trave"; break;
    case 7: testo = "Non deve essere presente una parete sopra la trave"; break;
    case 8: testo = "Deve trovarsi tra due pareti dissipative valide"; break;
    case 9: testo = "La larghezza della trave può essere minore o uguale della larghezza della parete"; break;
    case 10: testo = "L'altezza della trave deve essere >= di Hsolaio+10cm"; break;
    // Codes 11 to 15 are accepted but have no wording, so they clear the text. They are kept apart
    // from the default, which would label them as undocumented.
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: testo.clear(); break;
    default: testo = "Errore non documentato"; break;
    }
}

} // namespace femprep
