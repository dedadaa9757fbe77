#pragma once
// What meets at a node of the model: the members and walls that start or end
// there, the member joining two nodes, and the counts the checks ask for.
// Nodes are (storey, number); members and walls are returned by their global
// index (1-based over all storeys) unless stated otherwise. Every call scans
// the model afresh.
#include <cstdint>
#include <vector>

namespace nubrel {

class TInputMovra;

// The first member (global order) joining the two nodes, 0 when none.
int AstaTraDueNodi(const TInputMovra& m, int nodoA, int pianoA, int nodoB, int pianoB, bool esclOrizzontali,
                   bool esclVerticali);
// Appends the members with an end at the node (twice for a member whose two
// ends are the node); returns the list's length.
int AsteConvergentiNodo(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool esclVerticali,
                        bool indiceFE, bool soloFE, bool esclOrizzontali, bool azzera = true);
int ContaAsteConvergentiNodo(const TInputMovra& m, int piano, int nodo, bool esclVerticali, bool indiceFE,
                             bool soloFE, bool esclOrizzontali);
// Walls of the storey with an end at the node: global indices, or numbers
// within the storey; `globale` compares nodes by their global identity.
int MuriConvergentiNodo(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool globale);
int MuriConvergentiNodoPiano(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool globale);
int ContaMuriConvergentiNodo(const TInputMovra& m, int piano, int nodo, bool globale);

} // namespace nubrel
