#pragma once
// The elements of the printed diagrams in the check records' order: every
// beam span of ".Campate", every column of ".Colonne", every wall of
// ".Pareti", every raft or plate panel of ".Platee", each with the solver
// members or plate groups its diagrams are drawn from. And the pieces of a
// drawing that the options change: the cells of a colour map cut by the mesh
// divisions, and the band and shade of a value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/results/UStampaDiagrammiCasi.h"
#include "checks/results/UStampaSchemiTelai.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

enum class TFamigliaElementoStampa : uint8_t { Campata, Colonna, Parete, Platea };

struct TElementoStampaDiagrammi {
    TFamigliaElementoStampa Famiglia = TFamigliaElementoStampa::Campata;
    int Record = 0;        // position in its file, from 1
    int Piano = 0;         // the record's storey
    uint8_t Mater = 0;     // the record's material (beam spans and columns)
    bool Spezzata = false; // a beam span whose vertical course is broken
    // Global model numbers: the members of a span or column, the walls of a
    // wall record, the raft or plate panel of a raft record.
    std::vector<int> Membrature;
    // Solver member elements of the members, in the record's order, each
    // member's elements in the solver's order (spans and columns).
    std::vector<int> AsteSolutore;
    // Solver plate groups of the walls or of the panel (walls and rafts).
    std::vector<int> GruppiSolutore;
};

// The solver member elements that come from model member `glob`, in order.
std::vector<int> AsteSolutoreMembratura(const corlin::TSefInput& in, int glob);
// The solver plate group of a model wall (`parete`) or raft panel, by its
// global number; 0 when the solver has none.
int GruppoSolutorePiastra(const corlin::TSefInput& in, bool parete, int glob);

// The walls of frame `telaio` that the solver meshes, by global number in
// increasing order, each with its solver plate group: the walls a frame's
// diagram shows beside its members.
std::vector<std::pair<int, int>> PareteSolutoreTelaio(const corlin::TSefInput& in, const nubrel::TInputMovra& m,
                                                      int telaio);

// The elements of the check files of the working folder (the base name must
// be set), in the order beam spans, columns, walls, rafts and plates, each
// file in record order. A missing file gives no element of its family; a
// member, wall or panel the model or the solver does not know is left out
// of its element's lists (an element may so have none). A damaged file
// raises its reading error.
std::vector<TElementoStampaDiagrammi> ElementiStampaDiagrammi(const corlin::TSefInput& in,
                                                              const nubrel::TInputMovra& m);

// The diagram of a chain of solver members, one after the other: the
// abscissa runs from the first station of the first member (cm, along each
// member's stations), the value is component `comp` (0 N, 1 Mt, 2 Mxz,
// 3 Txz, 4 Mxy, 5 Txy). Members whose stations are not valid are left out.
std::vector<std::pair<double, double>> PuntiCatenaStampa(const std::vector<TStazioniAstaStampa>& aste, int comp);

// The cells of a colour map: each face cut into `divisioni` x `divisioni`
// cells (a quadrilateral in its bilinear parameters, a triangle into
// divisioni² triangles), the value of every cell vertex interpolated on the
// face in the same way. With 0 or 1 divisions, or a face of other than
// three or four vertices, the faces themselves.
std::vector<TFacciaPiastraStampa> CelleMappaPiastraStampa(const TDiagrammaPiastraStampa& d, int divisioni);

// The colour step of a value: its band among `numColori` equal bands between
// vMin and vMax (0 the least), and with `numSfumature` shades per band the
// shade inside the band (0 to numSfumature, 0 at the band's lower border).
// A constant field falls in the middle band.
struct TLivelloMappaStampa {
    int Banda = 0, Sfumatura = 0;
};
TLivelloMappaStampa LivelloMappaPiastraStampa(double v, double vMin, double vMax, int numColori, int numSfumature);

} // namespace checks
