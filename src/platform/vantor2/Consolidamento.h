#pragma once
// Strengthening types (jackets, FRP, steel straps, floor strengthening) kept by
// the strengthening-type editor the model owns.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor2 {

// 4,400 bytes; a record of all zeros means "no strengthening". Kinds 20, 21
// and 22 are floor strengthenings.
struct Consolidamento_Record {
    static constexpr std::size_t Dimensione = 4400;
    std::string Nome;          // 0, ShortString[50]
    int32_t Id = 0;            // 51
    uint8_t NumMatCls = 0;     // 55
    uint8_t NumMatAcc = 0;     // 56
    uint8_t TipoFibra = 0;     // 57
    uint8_t NumStrati = 0;     // 58
    uint8_t Disposizione = 0;  // 59
    uint8_t Ancoraggio = 0;    // 60
    float Spessore = 0;        // 96 (cm)
    float Larghezza = 0;       // 100 (cm)
    float Passo = 0;           // 104 (cm)
    float ModuloElastico = 0;  // 108 (daN/cm²)
    double AreaResistente = 0; // 1192 (cm²)
    uint8_t Tipo = 0;          // 4392

    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 50)); m(51, Id); m(55, NumMatCls); m(56, NumMatAcc); m(57, TipoFibra); m(58, NumStrati);
        m(59, Disposizione); m(60, Ancoraggio); m(96, Spessore); m(100, Larghezza); m(104, Passo);
        m(108, ModuloElastico); m(1192, AreaResistente); m(4392, Tipo);
    }
    bool Vuoto() const { return *this == Consolidamento_Record{}; }
    bool EConsolidamentoSolaio() const { return Tipo >= 20 && Tipo <= 22; }
    std::string get_Testo1() const { return Nome; }
    bool operator==(const Consolidamento_Record&) const = default;
};

class TForm_Editor_Tipologie_Consolidamento {
public:
    // Types indexed from 0, as the callers walk them.
    int Conta() const { return static_cast<int>(tipi_.size()); }
    const Consolidamento_Record& Tipo(int i) const;
    int Aggiungi(const Consolidamento_Record& r);
    void Modifica(int i, const Consolidamento_Record& r);
    void Clear() { tipi_.clear(); }
    int GetMatClsCons(int i) const { return Tipo(i).NumMatCls; }
    int GetMatAccArmCons(int i) const { return Tipo(i).NumMatAcc; }
    void salvaStream(vantor::TFlusso& f) const;
    void leggeStream(vantor::TFlusso& f);
    bool operator==(const TForm_Editor_Tipologie_Consolidamento&) const = default;

private:
    std::vector<Consolidamento_Record> tipi_;
};

} // namespace vantor2
