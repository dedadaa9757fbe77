#pragma once
// Records of the capacity design of a steel beam-column node (hierarchy of
// strengths): the columns' plastic moments, reduced by their axial force,
// against the overstrength factor times the beams' plastic moments, in the
// node's two seismic directions. Lengths mm, forces N, moments N·mm,
// strengths N/mm²; angles in degrees in plan, anticlockwise from the
// global X axis.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/Strutture.h"

namespace quarnet {

struct TTervo_DatiGenerali {
    vantor::TNormativa Norma = vantor::TNormativa::Norm0; // design code of the general data
    uint8_t ClasseDuttilita = 2; // 1 high (A), 2 low (B)
    double GammaRd = 1.3;
    std::string Titolo;          // at most 20 characters
    // The seismic directions: the global X and Y axes when set, else the
    // node's own axes (AngoloNodo and AngoloNodo + 90).
    bool DirezioniGlobali = false;
    double AngoloNodo = 0;
    // The two column entries are two members (not one counted twice at a
    // roof node).
    bool PilastriDistinti = true;
    bool operator==(const TTervo_DatiGenerali&) const = default;
};

struct TTervo_Materiale {
    std::string Nome;
    double fy = 0;
    double GammaM0 = 1.05;
    bool operator==(const TTervo_Materiale&) const = default;
};

// A steel section: one catalogue profile or two coupled ones.
struct TTervo_Tipologia {
    std::string Nome;
    int32_t Materiale = 0;   // index in the materials, from 1
    std::string Profilo1, Profilo2;
    double Interasse = 0;    // coupled profiles: distance between the webs
    bool operator==(const TTervo_Tipologia&) const = default;
};

struct TTervo_Pilastro {
    int32_t Indice = 0;
    std::string Titolo;
    int32_t Tipologia = 0;   // index in the sections, from 1
    double Angolo = 0;       // plan angle of the profile's strong axis y-y
    double N = 0;            // axial force at the node, compression positive
    bool Sopra = false;      // the column above the node
    bool operator==(const TTervo_Pilastro&) const = default;
};

struct TTervo_Asta {
    int32_t Indice = 0;
    std::string Titolo;
    int32_t Tipologia = 0;
    double Angolo = 0;       // plan angle of the beam from the node to its far end
    double Inclinazione = 0; // rise over the plan length, degrees
    bool AsseDebole = false; // the beam bends about its profile's weak axis
    bool operator==(const TTervo_Asta&) const = default;
};

// One member's figures in one direction.
struct TTervo_Contributo {
    int32_t Indice = 0;      // column or beam index
    bool Colonna = false;
    char Asse = 'y';         // profile axis of the bending
    double Wpl = 0;          // mm³
    double fy = 0, GammaM0 = 1.05;
    double MplRd = 0;        // Wpl fy / γM0
    double N = 0, NplRd = 0; // columns: axial force and A fy / γM0
    double MRd = 0;          // the moment taken in the sum (columns: reduced by N)
    bool operator==(const TTervo_Contributo&) const = default;
};

struct TTervo_Direzione {
    bool Eseguita = false;   // at least one beam in the direction
    double Angolo = 0;
    double SommaMc = 0, SommaMb = 0;
    double Rapporto = 100000.0; // ΣMc / (γRd ΣMb)
    std::vector<TTervo_Contributo> Contributi;
    bool operator==(const TTervo_Direzione&) const = default;
};

struct TTervo_Risultati {
    bool Calcolato = false;
    TTervo_Direzione Dir[2];
    double RapportoMin = 100000.0;
    bool Fallita = false;
    bool operator==(const TTervo_Risultati&) const = default;
};

// What the report and the viewers read of one node's calculation.
struct Ttervo_Export {
    TTervo_DatiGenerali DatiGen;
    std::vector<TTervo_Materiale> Materiali;
    std::vector<TTervo_Tipologia> Tipologie;
    std::vector<TSezOmbrik> Sezioni; // computed, one per section
    std::vector<TTervo_Pilastro> Pilastri;
    std::vector<TTervo_Asta> Aste;
    TTervo_Risultati Risultati;
};

} // namespace quarnet
