#pragma once
// Data of the cross-laminated timber panel module: the layup, the
// generalised plate forces of a mesh node, the stresses of the layers at
// their three stations and the summary of one panel check.
//
// Units: section lengths in mm; plane coordinates in cm; forces per unit
// width in N/mm and N*mm/mm; stresses, strengths and moduli in N/mm²;
// grain directions in degrees (0 along x, 90 along y).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/quarnet/Qorva_class.h"

namespace checkdata {
struct TRiepilogoVerifica;
}

namespace xelpa {

enum WdT_DestUSO_Xelpa : uint8_t { Xelpa_Generico = 0, Xelpa_Parete = 1, Xelpa_Solaio = 2 };
enum TVerificheDeformabilita : uint8_t { VD_Istantanea = 0, VD_FinaleNetta = 1, VD_Finale = 2 };
enum TPiani : uint8_t { P_XY = 0, P_XZ = 1, P_YZ = 2 };
// The panel's design code as its general data store it (one byte, the
// chooser's order).
enum TNormativaXelpa : uint8_t { NX_DM2008 = 0, NX_Eurocodice5 = 1, NX_DM2018 = 2 };
enum TTipoVerificaSezione : uint8_t {
    TVS_TensoFlessione = 0,
    TVS_PressoFlessione,
    TVS_FlessioneSemplice,
    TVS_TaglioTorsione,
    TVS_TaglioFuoriPiano,
    TVS_Rolling,
    TVS_Stabilita,
    TVS_Deformabilita,
};
enum TPosizioneStrato : uint8_t { PS_Top = 0, PS_Mid = 1, PS_Bottom = 2 };
enum TComponentiTensioniInterne : uint8_t { CTI_SigmaX = 0, CTI_SigmaY, CTI_TauXY, CTI_TauXZ, CTI_TauYZ };
enum TComponentiSforziGeneralizzati : uint8_t {
    CSG_Nx = 0, CSG_Ny, CSG_Nxy, CSG_Mx, CSG_My, CSG_Mxy, CSG_Tx, CSG_Ty
};
// Kinds of a utilisation term.
enum TTipoSfruttamento : uint8_t { TS_Compressione = 0, TS_Trazione = 1, TS_Flessione = 2 };

// z of the upper face, middle and lower face of a layer, from the middle
// plane of the panel, positive towards its upper face.
using TPosizioniStrato = std::array<double, 3>;
using TPosizioniSezione = std::vector<TPosizioniStrato>;
// Stresses of a layer: per station, per component.
using TTensioniStrato = std::array<std::array<double, 5>, 3>;
using TTensioniSezione = std::vector<TTensioniStrato>;
// Nx, Ny, Nxy (N/mm), Mx, My, Mxy (N*mm/mm), Tx, Ty (N/mm). My bends the
// fibres along x, Mx those along y; positive moments stretch the lower face.
using TSforziGeneralizzati = std::array<double, 8>;

struct TModuliSemplificatiStrato {
    double Ex = 0, Ey = 0, Gx = 0, Gy = 0;
};
// Stiffness per unit width of the whole layup.
struct TRigiditaTotaliSezione {
    double EAx = 0, EAy = 0, EJx = 0, EJy = 0, GAx = 0, GAy = 0;
};
// Design strengths of a layer for the combination being checked.
struct TResistenzeProgetto {
    double fm0d = 0, fc0d = 0, ft0d = 0, ft90d = 0, fvd = 0, fTd = 0;
};

struct TXelpa_Lamina {
    double spessore = 0; // mm
    double orditura = 0; // degrees
    quarnet::TMatLegno materiale;
    TResistenzeProgetto resistenze;
};
// The layup, upper layer first, and the widths of the boards of the layers
// with grain along x and along y.
struct TXelpa_Laminato {
    std::vector<TXelpa_Lamina> lamine;
    double bx = 0, by = 0;
};

struct TTermineSfruttamento {
    float tensione = 0, resistenza = 0;
    uint8_t tipo = TS_Compressione;
};

// The outcome of one check over every node and combination: the governing
// case. A coefficient of -1e11 with node and combination -1 means that
// nothing was recorded.
struct TRiepilogoVerifica {
    static constexpr float Nessuno = -1e11f;
    bool effettuata = false;
    bool esito = false;
    float coefficiente_globale = Nessuno;
    int32_t id_nodo = -1, id_comb = -1;
    int32_t sfruttamento_length = 0;
    std::array<TTermineSfruttamento, 3> sfruttamento{};
    std::string nome; // at most 40 characters
    uint8_t tipo = TVS_TensoFlessione;

    // The check has not run: name kept, case cleared.
    void Azzera();
    // The 87 bytes the wall and plate records keep.
    checkdata::TRiepilogoVerifica Record() const;
    static TRiepilogoVerifica DaRecord(const checkdata::TRiepilogoVerifica& r);
};

// Captions of the kinds of a check and of a utilisation term.
std::string DescrizioneTipoVerifica(uint8_t tipo);
std::string DescrizioneTipoSfruttamento(uint8_t tipo);

} // namespace xelpa
