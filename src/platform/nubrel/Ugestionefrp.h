#pragma once
// Strengthening records of members and nodes (FRP, steel jackets, straps),
// numbered from 1; a member or node names its record by number.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/nubrel/Gestioneelementi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {

class TGestioneFrp {
public:
    int Conta() const { return static_cast<int>(frp_.size()); }
    TRecordFrp GetFrp(int indice) const { return vantor::AtDa(frp_, 1, indice); }
    std::vector<TRecordFrp>& Dati() { return frp_; }
    const std::vector<TRecordFrp>& Dati() const { return frp_; }

private:
    std::vector<TRecordFrp> frp_;
};

// Kinds of strengthening drawn in 3D: FRP on concrete, steel jacketing,
// steel straps (CAM), FRP on masonry walls.
enum TTipoDisegnoFrp3D : uint8_t { FrpCls3D = 0, Acciaio3D = 1, Cam3D = 2, FrpMuratura3D = 3 };

// What carries a drawn piece: a member, a node (its joint) or a wall, by
// storey and number on that storey.
enum class TPortatoreFrp3D : uint8_t { Asta, Nodo, Muro };
struct TRifFrp3D {
    TPortatoreFrp3D Portatore = TPortatoreFrp3D::Asta;
    int Piano = 0, Numero = 0;
    bool operator==(const TRifFrp3D&) const = default;
};

// What a piece is: a transverse strip, strap or sheet wrapped across the
// member, a longitudinal sheet or plate along it, a corner angle, a plate
// of a joint, a strip of a wall.
enum class TParteFrp3D : uint8_t { Trasversale, Longitudinale, Angolare, Piastra, Muro };

// One face of a strip, strap, plate or angle: four points (cm) a little
// outside the concrete or masonry face it lies on, anticlockwise seen from
// outside (a view may leave out the faces turned away).
struct TQuadFrp3D {
    std::array<vantor::TPoint3DD, 4> P{};
    uint8_t Tipo = 0;   // TTipoDisegnoFrp3D
    TParteFrp3D Parte = TParteFrp3D::Trasversale;
    TRifFrp3D Rif;
};
// One side of such a face, in the wire view.
struct TSegmentoFrp3D {
    vantor::TPoint3DD A, B;
    uint8_t Tipo = 0;
    TParteFrp3D Parte = TParteFrp3D::Trasversale;
    TRifFrp3D Rif;
};
struct TDisegnoFrp3D {
    std::vector<TQuadFrp3D> Quadrilateri;   // solid view
    std::vector<TSegmentoFrp3D> Segmenti;   // wire view
    bool Vuoto() const { return Quadrilateri.empty() && Segmenti.empty(); }
};

// How far a drawn strip stands off the face it is bonded to (cm), so that
// it reads over the concrete.
inline constexpr double ScostamentoFrp3D = 1.0;

} // namespace nubrel
