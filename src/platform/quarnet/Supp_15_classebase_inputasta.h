#pragma once
// Member input shared by the steel and timber member checks: the geometry of
// the member with its check sections, up to 50 base actions, the force state
// of every section in every base action, and up to 300 load combinations.
// The set-up hands the records over as the images kept in the check records
// and reads them back in the same form.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/quarnet/Qorva_tipi.h"

namespace quarnet {

constexpr int MaxAzioniBase = 50;
constexpr int MaxCombinazioni = 300;

// One check section: distance from the previous section (mm), active, at a
// joint of more than two members, six restraint flags (ux uy uz rx ry rz).
struct TSezioneAsta {
    float Distanza = 0;
    bool Attiva = true;
    bool Giunto = false;
    std::array<uint8_t, 6> Vincoli{};
    TQORVA_SectEl Immagine() const;
    static TSezioneAsta DaImmagine(const TQORVA_SectEl& img);
    bool operator==(const TSezioneAsta&) const = default;
};

// The forces of one section in one base action, as the set-up fills them
// from the solver's diagram: N (daN, tension positive), shear along the local
// y and along the local z (daN), moment in the x-z plane (strong axis) and in
// the x-y plane (daNm), torsion (daNm). Five further values are kept zero.
struct TStatoSollecitazione {
    std::array<float, 11> v{};
    float N() const { return v[0]; }
    float Vy() const { return v[1]; }
    float Vz() const { return v[2]; }
    float My() const { return v[3]; }
    float Mz() const { return v[4]; }
    float Mt() const { return v[5]; }
};
using TQORVA_StatoSolli = TStatoSollecitazione;

struct TAzioneBaseAsta {
    bool Attiva = false;
    std::string Nome;
    uint8_t Durata = 0;   // 0 permanent .. 4 instantaneous
    int16_t Numero = 0;
    bool Sismica = false, SismicaTipo4 = false;
    float FattoreCarico = 1, Psi0 = 0, Psi1 = 0, Psi2 = 0;
};

// A combination with terms of a response curve (the modal combination of a
// seismic condition, which keeps no sign) is one corner of its box: bit a
// of `Moduli` marks base action a as such a term, entering with the
// magnitude of coefficient times force, and `Angolo` (1 to 8) is 1 + the
// corner's mask (Angoli_scatola.h); the other terms, the static part S, as
// written. `Angolo` 0: the combination as written, every term with its sign.
// On disk byte 226 and the 7 bytes from 227 (bit a in byte a / 8); 0 in
// the records of earlier runs.
struct TCombinazioneCarico {
    bool Attiva = false;
    uint8_t Tipo = 0;     // combination-type code
    int16_t Numero = 0;
    std::array<float, MaxAzioniBase> Coeff{};
    uint8_t Durata = 0;
    std::string Nome;
    uint8_t Angolo = 0;
    uint64_t Moduli = 0;
};
// The bytes of the corner and of the response-curve terms in a
// combination's image.
constexpr std::size_t OffAngoloComb = 226, OffModuliComb = 227, ByteModuliComb = 7;

// Combination-type codes (TTyINV) of the member checks.
enum TTyINV : uint8_t {
    INV_SLU = 0, INV_SLD = 1, INV_RAR = 2, INV_FRQ = 3, INV_QP = 4, INV_CAR = 5,
    INV_STR = 6, INV_SLC = 7, INV_SLO = 8, INV_ECC = 9, INV_ESI = 10, INV_TA = 11
};
// Combination-type codes: ultimate strength, serviceability.
bool CombinazioneUltima(uint8_t tipo);
bool CombinazioneEsercizio(uint8_t tipo);

class TAsta_Class {
public:
    virtual ~TAsta_Class() = default;

    void SetGeom(const TQORVA_Geometria& g);
    TQORVA_Geometria GetGeom() const;
    void SetAzioniBase(const TQORVA_Azioni& a);
    void GetAzioniBase(TQORVA_Azioni& a) const;
    void SetCombCarico(const TQORVA_Azioni& a);
    void GetCombCarico(TQORVA_Azioni& a) const;
    // Force states of section j (from 0) in the 50 base actions.
    void SetAzioniSuSez(int j, const TQORVA_StatiSez& s);
    TQORVA_StatiSez GetAzioniSuSez(int j) const;
    // Places the sections (distances from the previous one, mm) with their
    // forces; returns their count. `ultimaSez` and `ultimaForza` are the
    // last indices used of the two arrays.
    int CollocaSEZAsta(const std::vector<TQORVA_SectEl>& sezioni, int ultimaSez,
                       const std::vector<TQORVA_StatiSez>& forze, int ultimaForza);

    // Chain length (mm) and the abscissa of section j from the start.
    double Lunghezza() const { return lunghezza_; }
    double Ascissa(int j) const;
    int NumSezioni() const { return static_cast<int>(sezioni_.size()); }
    const TSezioneAsta& Sezione(int j) const;
    const std::vector<TAzioneBaseAsta>& AzioniBase() const { return azioni_; }
    const std::vector<TCombinazioneCarico>& Combinazioni() const { return comb_; }
    // The forces of section j in combination c (from 0): the coefficient sum
    // of the base actions' states; for a corner of a box, the static part S
    // so summed, E the sum of the response-curve terms' magnitudes, the
    // corner's parts from S - E or S + E, shears and torsion at the larger
    // magnitude (AngoloScatola).
    TStatoSollecitazione SollecitazioneComb(int j, int c) const;
    // The same with base action a's state times peso(a).
    TStatoSollecitazione SollecitazioneComb(int j, int c, const std::function<double(int)>& peso) const;
    // Number of active combinations (the active ones come first).
    int NumCombinazioni() const;

protected:
    double lunghezza_ = 0;
    std::vector<TSezioneAsta> sezioni_;
    std::vector<TAzioneBaseAsta> azioni_ = std::vector<TAzioneBaseAsta>(MaxAzioniBase);
    std::vector<TCombinazioneCarico> comb_ = std::vector<TCombinazioneCarico>(MaxCombinazioni);
    // stati_[section][base action]
    std::vector<std::array<TStatoSollecitazione, MaxAzioniBase>> stati_;
};

} // namespace quarnet
