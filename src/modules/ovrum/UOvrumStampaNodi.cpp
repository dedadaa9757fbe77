// The node and member tables of the structural model's description: the
// legend, every solver node with its coordinates, storey, master,
// restraints and masses, the rigid-body and rigid-floor master nodes, the
// tables of the finite spring stiffnesses the rows refer to by code; every
// solver member with its fixed lines, end nodes, function, section, length,
// storey and end connections; every wall and slab plate with its storey,
// fixed lines, thickness, kind, elements, material and Winkler moduli.
#include <cmath>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Intro.h"

namespace v = vantor;

namespace ovrum {

namespace {
// The calculation report's text of the method, in the general report's
// font: headings in bold, the elements' names in italics.
void MetodoElementiFiniti(const TContestoStampa& c, bool carichiDistribuiti)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    report::TestoMetodoElementiFiniti(
        [&pre](report::TParteTestoMetodo parte, const std::string& t) {
            using P = report::TParteTestoMetodo;
            switch (parte) {
            case P::Testo: v::StampaGenCr(pre + t); break;
            case P::Titolo:
                v::StampaGenCr(pre);
                v::StampaGenCr(pre + v::Rtf_B1 + t + v::Rtf_B0);
                v::StampaGenCr(pre);
                break;
            case P::Voce: v::StampaGenCr(pre + v::Rtf_I1 + t + v::Rtf_I0); break;
            case P::DescrizioneVoce:
                v::StampaGenCr(pre + t);
                v::StampaGenCr(pre);
                break;
            }
        },
        carichiDistribuiti);
    v::StampaGenCr(pre);
}
} // namespace

void StampaMetodoElementiFiniti(const TContestoStampa& c) { MetodoElementiFiniti(c, true); }
void StampaMetodoElementiFinitiRidotto(const TContestoStampa& c) { MetodoElementiFiniti(c, false); }

int CercaOAggiungiValoreVetDoubleGenerale(std::vector<double>& valori, double valore)
{
    for (std::size_t k = 0; k < valori.size(); ++k)
        if (v::Matematica::confrS(valori[k], valore, 2) == 0)
            return static_cast<int>(k);
    valori.push_back(valore);
    return static_cast<int>(valori.size()) - 1;
}

namespace {

using TCodici = std::vector<std::array<int, 3>>;

std::string F1(double x) { return FormatoF(x, 1); }

// The restraint cell of one direction: fixed, a finite spring by its code,
// or free.
std::string CellaVincolo(int32_t vincolo, double rigidezza, int codice, const char* sigla)
{
    if (vincolo == 1)
        return "p";
    if (v::Matematica::confrS(rigidezza, 0, 2) != 0)
        return std::string(sigla) + " " + std::to_string(codice);
    return "np";
}

void ApriTabella(const std::string& font, std::initializer_list<std::pair<const char*, int>> colonne,
                 bool primaInGrassetto, bool intestazione = true)
{
    using namespace tabella;
    std::size_t k = 0;
    for (const auto& [testo, larghezza] : colonne) {
        CelleTabellaGenerale[k] = testo;
        LarghezzeColonneGenerale[k] = larghezza;
        AllineamentiColonneGenerale[k] = 1;
        ContrassegniColonneGenerale[k] = primaInGrassetto && k == 0;
        ++k;
    }
    v::Rtf_ApriTabella(true, 1, static_cast<int>(k), LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, font, v::clNone, false,
                       false);
    if (intestazione)
        v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
}

// The group header and the header row of the node and rigid-body tables.
void IntestazioneNodi(const std::string& font)
{
    v::StampaCharSize = 8;
    ApriTabella(font, {{"Nodo", 550}, {"Coordinate [cm]", 1530}, {"Impalcato", 1000}, {"Slave", 510},
                       {"Vincoli", 2700}, {"Masse Nodali", 3810}},
                true);
    v::Rtf_ChiudiTabella();
    // The masses in the solver's units (daN s²/cm, daN s² cm) as daN s²/m
    // (×100) and daN s²/m · m² (/100).
    ApriTabella(font, {{"", 550}, {"x", 510}, {"y", 510}, {"z", 510}, {"", 1000}, {"", 510}, {"x", 450}, {"y", 450},
                       {"z", 450}, {"Rx", 450}, {"Ry", 450}, {"Rz", 450}, {"M [daNM]", 750},
                       {"MIx [daNM*m²]", 1020}, {"MIy [daNM*m²]", 1020}, {"MIz [daNM*m²]", 1020}},
                true);
}

template <class N>
void RigaNodo(const std::string& nome, const N& n, const std::string& piano, const std::string& slave,
              const std::array<int, 3>& kt, const std::array<int, 3>& kr)
{
    using namespace tabella;
    CelleTabellaGenerale[0] = nome;
    CelleTabellaGenerale[1] = F1(n.X);
    CelleTabellaGenerale[2] = F1(n.Y);
    CelleTabellaGenerale[3] = F1(n.Z);
    CelleTabellaGenerale[4] = piano;
    CelleTabellaGenerale[5] = slave;
    for (std::size_t d = 0; d < 3; ++d) {
        CelleTabellaGenerale[6 + d] = CellaVincolo(n.Vincoli[d], n.Molle[d], kt[d], "Kt");
        CelleTabellaGenerale[9 + d] = CellaVincolo(n.Vincoli[3 + d], n.Molle[3 + d], kr[d], "Kr");
    }
    CelleTabellaGenerale[12] = FormatoF(n.Masse[0] * 100);
    for (std::size_t d = 0; d < 3; ++d)
        CelleTabellaGenerale[13 + d] = FormatoF(n.Masse[1 + d] / 100);
    v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
}

template <class T>
const T& Elemento(const std::vector<T>& vet, int i, const char* nome)
{
    if (i < 0 || static_cast<std::size_t>(i) >= vet.size())
        throw v::ERangeError(std::string(nome) + ": " + std::to_string(i));
    return vet[static_cast<std::size_t>(i)];
}

std::string Nome(const std::vector<std::string>& nomi, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < nomi.size() ? nomi[static_cast<std::size_t>(i)] : std::string();
}

} // namespace

void StampaCaratteristicheNodiGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const std::string font = "Times New Roman";
    StampaTitoloParagrafoGenerale(c, pre + "- Caratteristiche dei nodi -");
    v::StampaGenCr(pre + "I dati seguenti riportano tutte le caratteristiche relative ai nodi che definiscono la "
                         "struttura ed in modo particolare:");
    v::StampaCr3("");
    static const char* const legenda[] = {
        "Nodo\t\t: numerazione interna del nodo.",
        "Coordinate\t: coordinate del nodo secondo il sistema di riferimento globale cartesiano.",
        "Imp.\t\t: impalcato di appartenenza del nodo.",
        "Slave\t\t: nodo dipendente da un nodo MASTER definito nella tabella specifica;",
        "Vincoli\t\t: eventuali vincoli esterni del nodo in ognuna delle 6 direzioni:",
        "\tx\t: direzione X rispetto al sistema di riferimento globale;",
        "\ty\t: direzione Y rispetto al sistema di riferimento globale;",
        "\tz\t: direzione Z rispetto al sistema di riferimento globale;",
        "\tRx\t: rotazione attorno all'asse X del sistema di riferimento globale;",
        "\tRy\t: rotazione attorno all'asse Y del sistema di riferimento globale;",
        "\tRz\t: rotazione attorno all'asse Z del sistema di riferimento globale;",
        "",
        "\tInoltre: ",
        "\tnp\t: non presenza di vincoli;",
        "\tp\t: valore infinito della rigidezza;",
        "\tKt\t: valore finito delle rigidezze traslazionali da leggere nella tabella specifica;",
        "\tKr\t: valore finito delle rigidezze rotazionali da leggere nella tabella specifica;",
        "",
        "Masse Nodali:",
        "\tM\t: valore della massa traslazionale",
        "\tMIx\t: valore del momento d'inerzia della massa attorno all'asse X",
        "\tMIy\t: valore del momento d'inerzia della massa attorno all'asse Y",
        "\tMIz\t: valore del momento d'inerzia della massa attorno all'asse Z"};
    for (const char* s : legenda)
        v::StampaGenCr(pre + s);
    v::StampaCr3("");

    // The distinct spring stiffnesses in order of first appearance, zero
    // included: the rows name a spring by its place in the list.
    std::vector<double> ListaKt, ListaKr;
    const int numNodi = r.NumNodi;
    TCodici CodiciKtNodi(static_cast<std::size_t>(std::max(numNodi, 0)) + 1), CodiciKrNodi(CodiciKtNodi.size());
    for (int i = 1; i <= numNodi; ++i)
        for (std::size_t d = 0; d < 3; ++d)
            CodiciKtNodi[static_cast<std::size_t>(i)][d] =
                CercaOAggiungiValoreVetDoubleGenerale(ListaKt, Elemento(r.Nodo, i, "Nodo").Molle[d]);
    for (int i = 1; i <= numNodi; ++i)
        for (std::size_t d = 0; d < 3; ++d)
            CodiciKrNodi[static_cast<std::size_t>(i)][d] =
                CercaOAggiungiValoreVetDoubleGenerale(ListaKr, Elemento(r.Nodo, i, "Nodo").Molle[3 + d]);

    IntestazioneNodi(font);
    for (int i = 1; i <= numNodi; ++i) {
        const auto& n = r.Nodo[static_cast<std::size_t>(i)];
        std::string slave = "-";
        if (n.Master != 0) {
            const auto& m = Elemento(r.NodoMaster, n.Master, "NodoMaster");
            slave = m.Tipo == 2 ? "CR" + std::to_string(n.Master) : "M" + std::to_string(n.Master);
        }
        RigaNodo(std::to_string(i), n, Nome(r.nomePianoNodo, i), slave, CodiciKtNodi[static_cast<std::size_t>(i)],
                 CodiciKrNodi[static_cast<std::size_t>(i)]);
    }
    v::Rtf_ChiudiTabella();
    v::StampaCharSize = 10;
    v::StampaCr3("");
    v::StampaCr3("");

    if (r.CoordNodMast.size() > 1) {
        const int numMaster = r.NumNodiMaster;
        TCodici CodiciKtMaster(static_cast<std::size_t>(std::max(numMaster, 0)) + 1), CodiciKrMaster(CodiciKtMaster.size());
        for (int m = 1; m <= numMaster; ++m) {
            const auto& x = Elemento(r.NodoMaster, m, "NodoMaster");
            if (x.Tipo == 2)
                for (std::size_t d = 0; d < 3; ++d)
                    CodiciKtMaster[static_cast<std::size_t>(m)][d] = CercaOAggiungiValoreVetDoubleGenerale(ListaKt, x.Molle[d]);
        }
        for (int m = 1; m <= numMaster; ++m) {
            const auto& x = r.NodoMaster[static_cast<std::size_t>(m)];
            if (x.Tipo == 2)
                for (std::size_t d = 0; d < 3; ++d)
                    CodiciKrMaster[static_cast<std::size_t>(m)][d] =
                        CercaOAggiungiValoreVetDoubleGenerale(ListaKr, x.Molle[3 + d]);
        }
        // Rigid bodies.
        bool aperta = false;
        for (int m = 1; m <= numMaster; ++m) {
            const auto& x = r.NodoMaster[static_cast<std::size_t>(m)];
            if (x.Tipo != 2)
                continue;
            if (!aperta) {
                v::StampaGenCr(pre + "Tabella dei Nodi di Concio Rigido:");
                v::StampaCr3("");
                IntestazioneNodi(font);
                aperta = true;
            }
            RigaNodo("CR" + std::to_string(m), x, Nome(r.nomePianoNodoMaster, m),
                     x.Dipende != 0 ? "M" + std::to_string(x.Dipende) : std::string("-"),
                     CodiciKtMaster[static_cast<std::size_t>(m)], CodiciKrMaster[static_cast<std::size_t>(m)]);
        }
        if (aperta)
            v::Rtf_ChiudiTabella();
        ImpostaCarattereTestoGenerale(r);
        // Rigid floors.
        aperta = false;
        for (int m = 1; m < static_cast<int>(r.CoordNodMast.size()); ++m) {
            if (Elemento(r.NodoMaster, m, "NodoMaster").Tipo != 0)
                continue;
            if (!aperta) {
                v::StampaCr3("");
                v::StampaCr3("");
                v::StampaGenCr(pre + "Tabella dei Nodi Master:");
                v::StampaGenCr(pre);
                v::StampaCharSize = 8;
                ApriTabella(font, {{"Nodo", 1000}, {"Tipo Nodo", 2000}, {"Coordinate [cm]", 3000}}, true);
                v::Rtf_ChiudiTabella();
                ApriTabella(font, {{"", 1000}, {"", 2000}, {"x", 1000}, {"y", 1000}, {"z", 1000}}, false);
                aperta = true;
            }
            using namespace tabella;
            const auto& p = r.CoordNodMast[static_cast<std::size_t>(m)];
            CelleTabellaGenerale[0] = "M" + std::to_string(m);
            CelleTabellaGenerale[1] = "Impalcato Rigido";
            CelleTabellaGenerale[2] = FormatoF(p.X);
            CelleTabellaGenerale[3] = FormatoF(p.Y);
            CelleTabellaGenerale[4] = FormatoF(p.Z);
            v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
        }
        if (aperta) {
            v::Rtf_ChiudiTabella();
            ImpostaCarattereTestoGenerale(r);
            v::StampaCr3("");
            v::StampaCr3("");
        }
    }

    // The finite stiffnesses the rows refer to: translational daN/cm as
    // daN/m, rotational daN cm/rad as daN m/rad.
    auto tabellaRigidezze = [&](const std::vector<double>& lista, const char* titolo, const char* unita,
                                const char* sigla, double fattore) {
        if (lista.size() < 2)
            return;
        v::StampaGenCr(pre + titolo);
        v::StampaCr3("");
        v::StampaCharSize = 8;
        ApriTabella(font, {{"Codice", 1000}, {unita, 3000}}, true);
        for (std::size_t k = 0; k < lista.size(); ++k) {
            if (v::Matematica::confrS(lista[k], 0, 2) == 0)
                continue;
            tabella::CelleTabellaGenerale[0] = std::string(sigla) + " " + std::to_string(k);
            tabella::CelleTabellaGenerale[1] = FormatoF(lista[k] * fattore);
            v::Rtf_RigaTabella(tabella::CelleTabellaGenerale, false, v::clNone, false, false);
        }
        v::Rtf_ChiudiTabella();
        ImpostaCarattereTestoGenerale(r);
    };
    tabellaRigidezze(ListaKt, "Tabella delle rigidezze finite traslazionali:", "Valore [daN/m]", "Kt", 100.0);
    if (ListaKr.size() >= 2) {
        v::StampaCr3("");
        v::StampaCr3("");
    }
    tabellaRigidezze(ListaKr, "Tabella delle rigidezze finite rotazionali:", "Valore [daNm/rad]", "Kr", 0.01);
    v::StampaCr3("");
}

void StampaCaratteristicheAsteGenerale(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const std::string font = "Times New Roman";
    StampaTitoloParagrafoGenerale(c, pre + "- Caratteristiche delle aste -");
    v::StampaGenCr(pre + "La tabella seguente riporta tutte le caratteristiche relative alle aste della struttura ed "
                         "in modo particolare la colonna:");
    v::StampaCr3("");
    for (const char* s : {"Asta\t\t: numerazione dell'asta", "Fili\t\t: fili fissi ai quali appartiene l'asta",
                          "Nodo In.\t: nodo iniziale dell'asta", "Nodo Fin.\t: nodo finale dell'asta",
                          "Tipo\t\t: funzione dell'asta", "Sez.\t\t: sezione trasversale associata all'asta come da 3.4",
                          "L\t\t: lunghezza teorica (nodo-nodo) dell'asta",
                          "Imp.\t\t: impalcato di appartenenza dell'asta"})
        v::StampaGenCr(pre + s);
    v::StampaCr3("");
    v::StampaCharSize = 6;
    ApriTabella(font, {{"", 7800}, {"Vincoli interni", 6000}}, false);
    v::Rtf_ChiudiTabella();
    ApriTabella(font, {{"Asta", 500}, {"Fili", 800}, {"Nodo In.", 500}, {"Nodo Fin.", 500}, {"Tipo", 4000},
                       {"Sez.", 500}, {"L [cm]", 500}, {"Imp.", 500}, {"Estremo In.", 3000}, {"Estremo Fin.", 3000}},
                true);
    v::Rtf_ChiudiTabella();
    ApriTabella(font, {{"", 500}, {"", 800}, {"", 500}, {"", 500}, {"", 4000}, {"", 500}, {"", 500}, {"", 500},
                       {"SpoX", 500}, {"SpoY", 500}, {"SpoZ", 500}, {"RotX", 500}, {"RotY", 500}, {"RotZ", 500},
                       {"SpoX", 500}, {"SpoY", 500}, {"SpoZ", 500}, {"RotX", 500}, {"RotY", 500}, {"RotZ", 500}},
                true);
    using nubrel::TTipoAsta;
    using nubrel::TTipoElementoAsta;
    for (int i = 1; i <= r.NumAste; ++i) {
        const auto& a = Elemento(r.AstaF, i, "AstaF");
        const auto& s = Elemento(r.Asta, i, "Asta");
        const bool verticale = a.TipoAsta == TTipoAsta::Pilastro || a.TipoAsta == TTipoAsta::Asta3DVerticale;
        CelleTabellaGenerale[0] = std::to_string(i);
        CelleTabellaGenerale[1] = verticale ? std::to_string(a.Filo1) : std::to_string(a.Filo1) + ", " + std::to_string(a.Filo2);
        CelleTabellaGenerale[2] = std::to_string(s.NodoI);
        CelleTabellaGenerale[3] = std::to_string(s.NodoJ);
        // The solver marks the members of the foundation itself.
        if (s.Fondazione)
            CelleTabellaGenerale[4] = "Trave Fond.";
        else if (a.SottoTipo == TTipoElementoAsta::Arcareccio)
            CelleTabellaGenerale[4] = "Arcar.";
        else if (a.SottoTipo == TTipoElementoAsta::Controvento)
            CelleTabellaGenerale[4] = "Contr.";
        else if (a.SottoTipo == TTipoElementoAsta::Travatura)
            CelleTabellaGenerale[4] = "Trav. Ret.";
        else if (verticale)
            CelleTabellaGenerale[4] = "Pilastro";
        else
            CelleTabellaGenerale[4] = r.extArch == "gvz" ? "Cordolo" : "Trave Elev.";
        CelleTabellaGenerale[5] = std::to_string(a.Sezione);
        const auto& ni = Elemento(r.Nodo, s.NodoI, "Nodo");
        const auto& nj = Elemento(r.Nodo, s.NodoJ, "Nodo");
        const float dx = static_cast<float>(nj.X) - static_cast<float>(ni.X);
        const float dy = static_cast<float>(nj.Y) - static_cast<float>(ni.Y);
        const float dz = static_cast<float>(nj.Z) - static_cast<float>(ni.Z);
        CelleTabellaGenerale[6] = FormatoF(std::sqrt(dx * dx + dy * dy + dz * dz));
        CelleTabellaGenerale[7] = Nome(r.nomePianoAsta, i);
        // Each member carries its own end connections (fixity factors or
        // spring stiffnesses of the six freedoms at each end).
        for (int k = 0; k < 6; ++k) {
            CelleTabellaGenerale[static_cast<std::size_t>(8 + k)] = FormatoF(s.VincInt.Ini(k));
            CelleTabellaGenerale[static_cast<std::size_t>(14 + k)] = FormatoF(s.VincInt.Fin(k));
        }
        v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(r);
    v::StampaCr3("");
}

void StampaCaratteristichePiastreGenerale(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Caratteristiche delle Piastre -");
    v::StampaGenCr(pre + "La tabella seguente riporta tutte le caratteristiche relative alle piastre della struttura:");
    v::StampaGenCr(pre);
    for (const char* s : {"Piastra\t\t: numerazione della piastra", "Impalcato\t: impalcato al quale appartiene la piastra",
                          "Fili\t\t: fili fissi ai quali appartiene la piastra",
                          "Tipo\t\t: tipologia della piastra (parete o platea)",
                          "Numero Elementi\t: numero di elementi che compongono la piastra",
                          "Nome Materiale\t: nome del materiale usato per progettare la piastra",
                          "KwN\t\t: modulo di Winkler normale;", "KwT\t\t: modulo di Winkler tangenziale;"})
        v::StampaGenCr(pre + s);
    v::StampaCr3("");
    v::StampaCharSize = 8;
    ApriTabella("Times New Roman", {{"Piastra", 1000}, {"Impalcato", 1000}, {"Fili", 1000}, {"Spess.", 1000},
                                    {"Tipo", 2000}, {"Numero Elementi", 1000}, {"Nome Materiale", 1000},
                                    {"Kwn [daN/cm³]", 500}, {"Kwt [daN/cm³]", 500}},
                true);
    auto nomeMateriale = [&](vantor2::TTipoMateriale tipo, int n) -> std::string {
        if (c.editori == nullptr || n < 1 || n > vantor2::NumMaterialiPerTipo)
            return "-";
        const auto& m = c.editori->Materiali;
        return tipo == vantor2::TTipoMateriale::Cls ? m.Cls(n).Nome : m.Generico(tipo, n).Nome;
    };
    for (int i = 1; i <= r.NumPiastre; ++i) {
        const auto& p = Elemento(r.Piastra, i, "Piastra");
        const auto k = static_cast<std::size_t>(i);
        // Vaults and the auxiliary plate models are no walls or slabs.
        if (p.Tipo != 1 && p.Tipo != 2)
            continue;
        CelleTabellaGenerale[0] = std::to_string(i);
        CelleTabellaGenerale[3] = FormatoF(p.Spessore);
        CelleTabellaGenerale[5] = std::to_string(p.NumElementi);
        CelleTabellaGenerale[7] = CelleTabellaGenerale[8] = "-";
        if (p.Tipo == 1) {
            const auto& w = Elemento(r.Muro, i, "Muro");
            CelleTabellaGenerale[1] = Nome(r.nomePianoMuro, i);
            CelleTabellaGenerale[2] = std::to_string(w.Filo1) + "-" + std::to_string(w.Filo2);
            const bool muratura = w.TipoMateriale == 4;
            CelleTabellaGenerale[4] = !muratura ? "Parete in Cls"
                       : w.TipoMuraturaArmata > 0 ? "Parete in Muratura Armata"
                                                  : "Parete in Muratura";
            CelleTabellaGenerale[6] = nomeMateriale(muratura ? vantor2::TTipoMateriale::Muratura : vantor2::TTipoMateriale::Cls,
                                     w.NumMateriale);
        } else {
            const auto& s = Elemento(r.Pla, i, "Pla");
            CelleTabellaGenerale[1] = Nome(r.nomePianoPla, i);
            CelleTabellaGenerale[2] = k < r.FiliFissiPla.size() ? r.FiliFissiPla[k] : std::string();
            CelleTabellaGenerale[4] = "Platea Cls";
            CelleTabellaGenerale[6] = nomeMateriale(vantor2::TTipoMateriale::Cls, s.NumMateriale);
            // The moduli of the plate's soil record in the run's input: the
            // solver's plate names it (0 none) for a raft on the ground,
            // whichever of the panel's flags put it there.
            if (c.calcolo && p.Terreno > 0 &&
                static_cast<std::size_t>(p.Terreno) < c.calcolo->Terreni.size()) {
                const auto& t = c.calcolo->Terreni[static_cast<std::size_t>(p.Terreno)];
                CelleTabellaGenerale[7] = FormatoF(t.K[2]);
                CelleTabellaGenerale[8] = FormatoF(t.K[0]);
            }
        }
        v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(r);
    v::StampaCr3("");
}

} // namespace ovrum
