#pragma once
// The masonry pier results as the wall record stores them, byte for byte,
// read by the masonry chapter of the report. The check run writes them
// through the offsets of checks::MurNtc and checks::MurDM05; the asserts of
// the reading unit tie the two together.
//
// Units: forces daN, moments daN·m, Tp seconds. A section's CodErr is 0
// when it satisfied its check; any other value is a failure or a case the
// check could not carry out.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace checkdata {
struct TParete;
}

namespace report {

#pragma pack(push, 1)
// Compression with bending of one pier section (21 bytes).
struct TVerMurPFSez {
    uint8_t CodErr;
    float Nsd;
    float NonStampato; // a second axial force, not printed
    float Msd;
    float Mu;
    float S;
};
// Sliding shear of one pier section (25 bytes).
struct TVerMurScorrSez {
    uint8_t CodErr;
    float Nsd, Msd, Tsd, Beta, Trd, S;
};
// Lateral compression (vertical loads) of one section, current rules (29
// bytes: the code is the last field).
struct TVerMurComprLatSez {
    float Nd;
    float NonStampato1;
    float Mfp;
    float NonStampato2;
    float FiT; // thickness coefficient Φt
    float fd;  // design strength of the masonry
    float S;
    uint8_t CodErr;
};
// Lateral compression of one section, Eurocode layout (25 bytes).
struct TVerMurComprLatEcSez {
    uint8_t CodErr;
    float Nv, Md, Mfp, CFi, Nr, S;
};
// Out-of-plane bending of one pier (37 bytes).
struct TVerMurFuoriPiano {
    uint8_t CodErr;
    float Nsd, Tp, Fs, Mu, Msd;
    float NonStampati[3];
    float S;
};
// Diagonal shear of one pier section (17 bytes).
struct TVerMurTaglioDiagSez {
    uint8_t CodErr;
    float Nsd, Tsd, Trd, S;
};
// One limit-state block of a pier, current rules (325 bytes). The flags are
// bytes: a stored flag is read as non-zero, never bound to a bool.
struct TVerMurDM08Blocco {
    uint8_t Eseguita;
    float Rho;   // lateral-restraint factor of the slenderness check
    float HoSuT; // slenderness h0/t
    uint8_t CodErrSnellezza;
    TVerMurPFSez PF_Sup, PF_Inf;
    TVerMurScorrSez Scorr_Sup, Scorr_Inf;
    uint8_t EseguitaSld;
    TVerMurPFSez PFSld_Sup, PFSld_Inf;
    TVerMurScorrSez ScorrSld_Sup, ScorrSld_Inf;
    TVerMurComprLatSez ComprLat_Sup, ComprLat_Inf;
    TVerMurFuoriPiano FuoriPiano;
    TVerMurTaglioDiagSez TaglioDiag_Sup, TaglioDiag_Inf;
    uint8_t EseguitaTaglioDiag;
};
// A pier of the current rules: SLV, SLC and SLD blocks (975 bytes).
struct TVerMurDM08Maschio {
    TVerMurDM08Blocco Slv, Slc, Sld;
};
// A pier of the Eurocode and older rules (151 bytes).
struct TVerMurDM05Maschio {
    uint8_t Testa[9]; // slenderness data, not printed
    TVerMurPFSez PF_Sup, PF_Inf;
    TVerMurScorrSez Scorr_Sup, Scorr_Inf;
    TVerMurComprLatEcSez ComprLat_Sup, ComprLat_Inf;
};
// Compression with bending of a reinforced-masonry pier in one direction
// and one load combination (24 bytes).
struct TVerMurArmPF {
    float Nrd, Mrd, S;
    float Asse; // neutral axis, not printed
    float Nsd, Msd;
};
// A reinforced-masonry pier (156 bytes): the four bending cases (X with the
// first and second axial force, then Y), the vertical bars the section
// design reached, the shear check with its horizontal bars.
struct TVerMurArmMaschio {
    TVerMurArmPF PF_X_C1, PF_X_C2, PF_Y_C1, PF_Y_C2;
    float AreaTot;               // vertical bars' area (cm²)
    uint8_t NumFerriBordo;       // bars of the end rows (each row)
    uint8_t DiamFerriBordo;      // mm
    float PassoFerriBordo;       // spacing of uniform rows (cm)
    uint8_t NumFerriDistr;       // bars of a row of the middle group
    uint8_t DiamFerriDistr;      // mm
    uint8_t RigheDistr;          // rows of the middle group
    float PassoFerriDistr;       // cm
    uint8_t RigheBordo;          // rows of a uniform layout, the end rows included
    uint8_t NonLetti1[6];
    uint8_t CodSezione;          // code of the section check (0 passed)
    uint8_t NonLetti2[3];
    uint8_t CodTaglio;           // code of the shear check (0 passed)
    float NsdTaglio;             // axial force, compression negative (daN)
    float TsdTaglio;             // daN
    uint8_t DiamFerriOrizz;      // mm
    float PassoFerriOrizz;       // cm
    uint8_t NumFerriOrizz;       // bars of a layer
    uint8_t StratiOrizz;
    float fvk;                   // design shear strength with compression (daN/cm²)
    float Tau;
    float TrdTaglio;             // daN
    float STaglio;
};
#pragma pack(pop)

static_assert(sizeof(TVerMurArmPF) == 24 && sizeof(TVerMurArmMaschio) == 156);
// Pier k (1..20) of a reinforced-masonry wall's stored results.
TVerMurArmMaschio MaschioMurArm(const checkdata::TParete& p, int k);

static_assert(sizeof(TVerMurPFSez) == 21 && sizeof(TVerMurScorrSez) == 25 && sizeof(TVerMurComprLatSez) == 29 &&
              sizeof(TVerMurComprLatEcSez) == 25 && sizeof(TVerMurFuoriPiano) == 37 &&
              sizeof(TVerMurTaglioDiagSez) == 17);
static_assert(sizeof(TVerMurDM08Blocco) == 325 && sizeof(TVerMurDM08Maschio) == 975 &&
              sizeof(TVerMurDM05Maschio) == 151);

// Pier k (1..20) of the wall's stored results, copied out of the record (a
// copy: never a reference into the packed image).
TVerMurDM08Maschio MaschioMurDM08(const checkdata::TParete& p, int k);
TVerMurDM05Maschio MaschioMurDM05(const checkdata::TParete& p, int k);
// The block of a limit state: 0 SLV, 8 SLC, any other SLD.
TVerMurDM08Blocco BloccoMurDM08(const TVerMurDM08Maschio& m, uint8_t statoLimite);

// Whether the block's checks ran on figures: its flag set, and the pier's
// data usable (a pier without length or material keeps only its code).
bool BloccoMurEseguito(const TVerMurDM08Blocco& b);

// Which stored layout a masonry wall's record carries, after the design
// code it was checked under and its masonry kind: the chapter prints only
// the walls whose figures it can read.
enum class TLayoutMuratura { Nessuno, DM05, DM08 };
TLayoutMuratura LayoutRisultatiMuratura(const checkdata::TParete& p);

} // namespace report
