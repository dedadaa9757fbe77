#pragma once
// The lattice girders of a plane frame handed from the joint model to our
// lattice-girder designer: the frame's members and nodes, the rotation
// into its plane, the designer's model in the plane (mm) with the maps
// from the joint model's nodes and members to the designer's, the bars'
// forces from the building model's solution, and the records the module
// keeps of each girder handed over with where its block lies in the side
// file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"
#include "modules/udf/designers/UDF_TravatureReticolari.h"
#include "platform/nubrel/Inputmovra_deftipi.h"

namespace udf {

// A girder handed over: whether by the frame's hand-over, the member the
// user picked (0 for a frame), the frame, the storeys and fixed lines of
// the girder's ends (0 for a frame), its plan direction, the position of
// its block in the side file (-1 none).
struct TUdf_Dati_DatiTravature_Dati {
    bool NewQuillet = true;
    int16_t NumAsta = 0, NumTelaio = 0;
    uint8_t PianoIn = 0, PianoFi = 0;
    int32_t NodoIn = 0, NodoFi = 0;
    float Peso = 0, Roll = 0, Hpil = 0;
    int32_t NumTrav = 0;
    int64_t IndUdf = -1;
};
// A node's gusset plate: its convex polygons in global axes (cm) and
// its thickness (cm).
struct TUdf_Dati_DatiTravature_Fazz {
    std::vector<vantor::TVetPoint3DS> Pols;
    float Spes = 0;
};
struct TUdf_Dati_DatiTravature {
    TUdf_Dati_DatiTravature_Dati Dati;
    std::vector<TUdf_Dati_DatiTravature_Fazz> Fazz;
};
// The first record of the frame, or -1.
int CercaDatiTravature_New(const std::vector<TUdf_Dati_DatiTravature>& travature, int numTelaio);

// The frame's members and nodes, as the joint model holds them (1-based):
// a beam member of the frame, or a member not a beam whose start node
// stands on one of the frame's fixed lines `fili`; replaced members left
// out, and a member joining the same two nodes as one taken, in either
// order, taken once. The nodes of the members taken, each once.
void AsteNodiTelaio(const TUdf_Dati& d, int32_t telaio, const std::vector<int>& fili, std::vector<int32_t>& nodi,
                    std::vector<int32_t>& aste);
// The rotation into the frame's plane: x along the plan line from the
// frame's first fixed line to its last (of the nodes standing on each,
// the later in the model's order), z upright.
vantor::Libreriag::TMatRot MatRotTelaio(const TUdf_Dati& d, const std::vector<int>& fili);

// A section type's area (mm²), least radius of gyration (mm), buckling
// curve's factor and steel's fy (N/mm²), as the designer's section list
// gives them; false for a type it does not hold.
struct TSezioneReticolare {
    double A = 0, i = 0, Alfa = 0.49, fy = 0;
};
using TSezioniReticolare = std::function<bool(int32_t tipo, TSezioneReticolare&)>;
// Fills the designer's model from the joint model's nodes and members:
// each node turned into the frame's plane by d.MatRot (the plane's x and
// height, cm to mm), the members between them with their section types,
// d.VetIndNo (per joint-model node, -1 for one not handed over) and
// d.VetIndTr (per member handed over, the designer's member or -1 when it
// refuses it). False with the Italian reason over the girder record's
// limits (the message the model refuses an edited girder with), for a
// node or member outside the joint model
// or a section the list does not hold; the model then empty.
bool GeneraDatiTravature_New(TUdf_Dati& d, const std::vector<int32_t>& nodi, const std::vector<int32_t>& aste,
                             const TSezioniReticolare& sezioni, progettisti::TModelloReticolare& m,
                             std::string& errore);
// The model's own girder record (its editor's nodes in cm in the girder's
// plane, its supports: the first pinned, the second on a roller along the
// girder) as the designer's model, its bars with their sections; its
// loads are the caller's. False with the Italian reason for a record its
// editor would refuse (the record's own message) or a section the list
// does not hold; the model then empty.
bool ModelloDaTravatura(const nubrel::TTRV_Dati& t, const TSezioniReticolare& sezioni,
                        progettisti::TModelloReticolare& m, std::string& errore);

// The stored girder of record numTrav read back into m (the caller then
// checks it): false when numTrav is below 0 or beyond the records, its
// block's position is below 0, the side file is missing or the block
// cannot be read (its reason in errore).
bool CaricaDatiTravature_New(const std::vector<TUdf_Dati_DatiTravature>& travature, int numTrav,
                             const std::filesystem::path& fileLaterale, progettisti::TModelloReticolare& m,
                             std::string& errore);
// The whole frame of member numAsta (its fixed lines `fili`, in order)
// handed to the designer and its bars checked under the building
// solution's forces: the frame's stored girder when its record and block
// are found and still fit the frame's bars (the engineer's sections kept),
// else generated anew; then kept: its block written (in place, or moved
// to the end when it grew), a new record appended for a new frame, the
// joint model marked changed. False with the Italian reason when the
// frame cannot be handed over or its block not written (the records and
// the file then as they were).
bool GestioneReticolare_New(TUdf_Dati& d, std::vector<TUdf_Dati_DatiTravature>& travature, int32_t numAsta,
                            const std::vector<int>& fili, const TSezioniReticolare& sezioni,
                            const std::filesystem::path& fileLaterale, progettisti::TReticolare& esito,
                            std::string& errore);

// Each handed member's largest and least axial force (N, tension
// positive) from its envelopes at both ends (daN).
void ForzeAsteTravatura(const TUdf_Dati& d, const std::vector<int32_t>& aste, std::vector<double>& Nmax,
                        std::vector<double>& Nmin);

} // namespace udf
