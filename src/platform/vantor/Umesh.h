#pragma once
// Types of the plane mesher: its output and its error.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Strutture.h"

namespace vantor::Umesh {

// The mesher cannot mesh the polygon (bad outline, openings outside it, no
// valid quadrilateral mesh). The message says why, in Italian.
class EMeshError : public EMovra {
public:
    explicit EMeshError(const std::string& messaggio) : EMovra(messaggio) {}
};

// Where a mesh point comes from.
enum TTipoPuntoMesh : uint8_t {
    TPM_Interno = 0,       // created inside the polygon or on a divided line
    TPM_Contorno = 1,      // on the outline
    TPM_Foro = 2,          // on the side of an opening
    TPM_PuntoFisso = 3,    // a fixed point
    TPM_LineaInterna = 4,  // on an inner line
};

struct TPuntoMesh {
    float X = 0.0f;
    float Y = 0.0f;
    uint8_t Tipo = TPM_Interno;
};
using TVetPuntiMesh = std::vector<TPuntoMesh>;

// Four mesh-point indices, counter-clockwise.
using TQuad = std::array<int32_t, 4>;
using TVetQuad = std::vector<TQuad>;

struct TMeshOutput {
    TVetPuntiMesh Punti;
    TVetQuad Quad;
};

// Input of GeneraMesh: Poligoni[0] is the outline, the others are openings;
// Esclusi (optional: empty, or one row per polygon with one entry per
// vertex) marks vertices left out of their polygon (points of a straight
// side that need not be nodes); MaxElementi bounds the element count;
// Dimensione is the target side; AngMin and AngMax as for meshPolConFori;
// Opzione 1 asks for quadrilaterals only, 0 allows triangles (given as four
// indices, the fourth repeating the first).
struct TMeshInput {
    TVetPoligonoS Poligoni;
    TMatBoolean Esclusi;
    double MaxElementi = 1.0e7;
    double Dimensione = 0.0;
    double AngMin = 179.0;
    double AngMax = 181.0;
    int Opzione = 1;
};

// Meshes Input (see TMeshInput); fails with EMeshError as meshPolConFori.
TMeshOutput GeneraMesh(const TMeshInput& Input);

} // namespace vantor::Umesh
