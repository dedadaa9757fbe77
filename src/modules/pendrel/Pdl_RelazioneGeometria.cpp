// The floor report's geometry chapters: the nodes of the strip's model with
// their external restraints in each phase (and the springs of elastic
// supports), and its members with their node-to-node lengths, read from
// the floor model as the calculation takes it.
#include <cmath>

#include "modules/pendrel/Pdl_Relazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

// Only the low seven bits choose the name, so a code with the top bit set reads like the plain
// one: 0x83 & 0x7F is 3, "Puntello". Code 0 and the codes above 6 give "assente".
std::string TRelazioneSolaio::NomeVincolo(uint8_t codice)
{
    switch (codice & 0x7F) {
    case 1: return "appoggio";
    case 2: return "Incastro";
    case 3: return "Puntello";
    case 4: return "molla";
    case 5: return "carrello ux<>0";
    case 6: return "carrello uz<>0";
    default: return "assente";
    }
}

// The index must be generated after the level 3 counter has moved on, or the chapter would carry
// the number of the one before it. With an external caller the counter is left alone and the title
// gets only a leading space.
void TRelazioneSolaio::TitoloGeometria(const std::string& testo)
{
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(" " + testo, false);
    else {
        vantor::IncrementaParagrafo(3);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". " + testo, true);
    }
}

void TRelazioneSolaio::StampaCaratteristicheNodiSolaio()
{
    TitoloGeometria("Caratteristiche nodi");
    StampaRiga("I dati seguenti riportano tutte le caratteristiche relative ai nodi che definiscono la struttura:");
    RigheVuote(1);
    StampaRiga(Bool_ChiamanteEsterno ? "Nodo\t         \t     : numerazione del nodo della sottostruttura solaio;"
                                     : "Nodo\t         \t     : numerazione del nodo;");
    StampaRiga("Ascissa,Quota           \t     : coordinate del nodo secondo il sistema di riferimento globale "
               "cartesiano [mm];");
    const bool due = DueFasi();
    if (due) {
        StampaRiga("Vincolo esterno f1\t : descrizione del vincolo esterno in fase 1.");
        StampaRiga("Vincolo esterno f2\t : descrizione del vincolo esterno in fase d'esercizio.");
    } else {
        StampaRiga("Vincolo esterno  : descrizione del vincolo esterno. ");
    }
    RigheVuote(1);
    const auto& nodi = locClass->Nodi();
    // Same mask as NomeVincolo, so a spring support is recognised whatever its top bit. The
    // stiffness table and the node table both rely on this one test and so agree on which nodes
    // are springs.
    auto molla = [](const TPDL_Nodo& n) { return (static_cast<uint8_t>(n.Vincolo) & 0x7F) == 4; };
    // A first pass over the nodes, so that the stiffness table is opened only when it will have at
    // least one row.
    bool molle = false;
    for (const auto& n : nodi)
        molle = molle || molla(n);
    AzzeraBold();
    Align.fill(1);
    if (molle) {
        Larg[0] = 1500;
        Larg[1] = 4000;
        ApriTabellaVerifica(2);
        Intestazioni({"", "Rigidezze Molle Vincolari"});
        for (std::size_t i = 0; i < nodi.size(); ++i) {
            const auto& n = nodi[i];
            if (!molla(n))
                continue;
            const std::string k = std::to_string(i + 1);
            // A component flagged as perfectly rigid prints the fixed text 1E99 and its stored
            // stiffness is ignored. Node 3 with perfKx set gives the row "Kx3", "1E99 KN/m".
            auto riga = [&](const char* nome, bool rigida, float v, const char* unita) {
                Dati[0] = nome + k;
                Dati[1] = rigida ? std::string("1E99") + unita : floatS(v) + unita;
                RigaTabella(false);
            };
            riga("Kx", n.perfKx, n.Kx, " KN/m");
            riga("Ky", n.perfKy, n.Ky, " KN/m");
            riga("Kr", n.perfKr, n.Kr, " KN m /rad");
        }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    }
    // The second restraint column exists only for a floor in two phases. Its width is set below in
    // either case, but ApriTabellaVerifica is told how many columns to open.
    const int colonne = due ? 5 : 4;
    Larg[0] = Larg[1] = Larg[2] = 1500;
    Larg[3] = Larg[4] = 4000;
    ApriTabellaVerifica(colonne);
    if (due)
        Intestazioni({"Nodo", "Ascissa", "Quota", "Vincolo esterno f1", "Vincolo esterno f2"});
    else
        Intestazioni({"Nodo", "Ascissa", "Quota", "Vincolo esterno"});
    for (std::size_t i = 0; i < nodi.size(); ++i) {
        const auto& n = nodi[i];
        const auto codice = static_cast<uint8_t>(n.Vincolo);
        const std::string k = std::to_string(i + 1);
        Dati[0] = k;
        Dati[1] = floatS(n.x);
        Dati[2] = floatS(n.y);
        // A spring support shows no name but the symbols of its stiffnesses, numbered with the
        // node, and the same text stands for both phases.
        if (molla(n)) {
            Dati[3] = "Kx" + k + " + " + "Kz" + k + " + " + "Kr" + k;
            if (due)
                Dati[4] = Dati[3];
        } else {
            Dati[3] = NomeVincolo(codice);
            // The prop stands in the casting phase only.
            if (due)
                Dati[4] = (codice & 0x7F) == 3 ? "assente" : NomeVincolo(codice);
        }
        RigaTabella(false);
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::StampaCaratteristicheAsteSolaio()
{
    TitoloGeometria("Caratteristiche aste");
    StampaRiga("La tabella seguente riporta tutte le caratteristiche relative alle aste della struttura:");
    RigheVuote(1);
    StampaRiga("Asta\t     : numerazione;");
    StampaRiga("Nodo Ini. : nodo iniziale;");
    StampaRiga("Nodo Fin. : nodo finale;");
    StampaRiga("lunghezza : lunghezza teorica (nodo-nodo) [mm].");
    RigheVuote(1);
    const auto& nodi = locClass->Nodi();
    const auto& aste = locClass->Aste();
    AzzeraBold();
    Align.fill(1);
    Larg[0] = Larg[1] = Larg[2] = 1500;
    Larg[3] = 4000;
    ApriTabellaVerifica(4);
    Intestazioni({"Asta", "Nodo ini.", "Nodo fin.", "lunghezza"});
    for (std::size_t i = 0; i < aste.size(); ++i) {
        const auto& a = aste[i];
        // Member ends are zero-based indices into the nodes, valid from 0 to size - 1, and are
        // checked before they are used. The table is closed before the throw so that the document
        // is not left with an open one; the message counts members from 1, as the table does.
        if (a.NodoI < 0 || a.NodoJ < 0 || a.NodoI >= static_cast<int>(nodi.size()) ||
            a.NodoJ >= static_cast<int>(nodi.size())) {
            vantor::Rtf_ChiudiTabella();
            throw vantor::ERangeError("nodo dell'asta " + std::to_string(i + 1));
        }
        const auto& p = nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& q = nodi[static_cast<std::size_t>(a.NodoJ)];
        Dati[0] = std::to_string(i + 1);
        // Nodes are printed from 1 to match the first column of the node table: a member from
        // index 0 to index 1 reads 1 and 2.
        Dati[1] = std::to_string(a.NodoI + 1);
        Dati[2] = std::to_string(a.NodoJ + 1);
        // The cast on the first operand makes each subtraction run in double. Ends at (0, 0) and
        // (3000, 4000) give 5000, so a sloping member shows its true length and not its
        // projection.
        Dati[3] = floatS(std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y));
        RigaTabella(false);
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

} // namespace pendrel
