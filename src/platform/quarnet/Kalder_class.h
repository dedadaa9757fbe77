#pragma once
// An archive of the outside frame program, as the general report reads it:
// its section types (the material each refers to), its members (the section
// type each uses) and its materials, at most 10 per kind numbered 1 to 10.
// The report describes only the materials of the section types some member
// uses. The frame program's own file is not read here: an importer fills
// this record through its setters.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnet {

// Material kinds of a section type: 1 concrete, 2 structural steel,
// 3 reinforcing steel, 4 timber; other kinds have no description.
enum TTipoMaterialeKalder : uint8_t { MK_Cls = 1, MK_AcciaioCarp = 2, MK_AcciaioArm = 3, MK_Legno = 4 };

struct TTipoSezioneKalder {
    uint8_t TipoMateriale = 0;  // kind, as above
    uint8_t NumMateriale = 0;   // 1 to 10 within its kind
};
struct TAstaKalder {
    int16_t TipoSezione = 0;    // section type, counted from 1
};

// Strengths in N/mm², density in daN/m³.
struct TClsKalder {
    std::string Nome;
    float Rck = 0, E = 0;
};
struct TAcciaioCarpKalder {
    std::string Nome, Classe;
    float fu = 0, fy = 0;
};
struct TAcciaioArmKalder {
    std::string Nome, Classe;
    float ftk = 0, fyk = 0;
};
struct TLegnoKalder {
    std::string Nome;
    uint8_t TipoLegno = 0;      // index into WdT_str_TyWood
    std::string Classe, Descrizione;
    float fmk = 0, ft0k = 0, ft90k = 0, fc0k = 0, fc90k = 0, fvk = 0, rhok = 0;
};
struct TMaterialiKalder {
    static constexpr int MaxMateriali = 10;
    std::vector<TClsKalder> Cls;
    std::vector<TAcciaioCarpKalder> AcciaioCarp;
    std::vector<TAcciaioArmKalder> AcciaioArm;
    std::vector<TLegnoKalder> Legno;
};

// A check family the archive declares valid, with its name and how many
// fixed and user combinations it holds.
struct TFamigliaKalder {
    std::string Nome;
    uint8_t TipoVerifica = 0;
    int NumCombFisse = 0;
    uint8_t NumCombUtente = 0;
    int NumCombinazioni() const { return NumCombFisse + NumCombUtente; }
};

class TKALDER_class {
public:
    // The coefficient matrix of the combinations holds at most these.
    static constexpr int MaxAzioni = 50, MaxCombinazioni = 100;

    int getNumTip() const { return static_cast<int>(tipi_.size()); }
    // Section type k, from 0; k out of range throws vantor::ERangeError.
    const TTipoSezioneKalder& getTip(int k) const;
    int getNumAste() const { return static_cast<int>(aste_.size()); }
    const TAstaKalder& getAsta(int i) const;
    const TMaterialiKalder& GetMateriali() const { return materiali_; }

    // The load actions: the fixed ones first, then the user's; names of
    // both counted from 1 (out of range throws vantor::ERangeError).
    int GetNumAzioniFisse() const { return static_cast<int>(nomiFisse_.size()); }
    int GetNumAzioni() const { return static_cast<int>(nomiFisse_.size() + nomiUtente_.size()); }
    const std::string& GetNomeAzioneFissa(int l) const;
    const std::string& getNomeAzioniUtente(int i) const;
    // The valid check families, in the archive's order.
    const std::vector<TFamigliaKalder>& GetTipiVerValidi() const { return famiglie_; }
    // The coefficient of action l in combination m (both from 1; the user
    // combinations follow the fixed ones) of the valid family f (from 0);
    // 0 where the archive gives none.
    float Coefficiente(int f, int l, int m) const;

    void AggiungiTipo(const TTipoSezioneKalder& t) { tipi_.push_back(t); }
    // More than 50 actions, 100 combinations of a family, or a coefficient
    // outside them throw vantor::ERangeError.
    void ImpostaAzioni(const std::vector<std::string>& fisse, const std::vector<std::string>& utente);
    void AggiungiFamiglia(const TFamigliaKalder& f);
    void ImpostaCoefficiente(int f, int l, int m, float valore);
    void AggiungiAsta(const TAstaKalder& a) { aste_.push_back(a); }
    // More than 10 materials of a kind throw vantor::ERangeError.
    void ImpostaMateriali(const TMaterialiKalder& m);

private:
    std::vector<TTipoSezioneKalder> tipi_;
    std::vector<TAstaKalder> aste_;
    TMaterialiKalder materiali_;
    std::vector<std::string> nomiFisse_, nomiUtente_;
    std::vector<TFamigliaKalder> famiglie_;
    // Per family, [action - 1][combination - 1].
    std::vector<std::vector<std::vector<float>>> coeff_;
};

// The names of the timber kinds, by the kind's index.
extern const std::array<const char*, 2> WdT_str_TyWood;
// The name of a timber kind, "-" for an index with no name.
std::string NomeTipoLegnoKalder(uint8_t tipo);

// A real as the report's tables print it with `decimali` decimals, "." the
// separator. Rounded to the nearest, not cut: a single such as 0.29f lies
// just below its decimal and would lose a unit of the last figure.
std::string truncFloat(float x, int decimali);
// Whether a number is in a list; appending one to it.
bool InArray(int n, const std::vector<int>& lista);
void AddToVett(std::vector<int>& lista, int n);

} // namespace quarnet
