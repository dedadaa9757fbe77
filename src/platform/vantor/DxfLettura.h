#pragma once
// Reader of ASCII DXF (R12 to R2018): hands what it reads to a callback
// interface. Every count taken from the file is bounded by what remains of
// it; a damaged file raises EDxfDanneggiato with the line where reading stopped.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Errori.h"

namespace vantor {

class EDxfDanneggiato : public EFileDanneggiato {
public:
    EDxfDanneggiato(const std::string& perche, long long riga);
    long long Riga() const { return riga_; }

private:
    long long riga_;
};

class IDxfRicevitore {
public:
    virtual ~IDxfRicevitore() = default;
    virtual void Intestazione(const std::string& variabile, const std::string& valore) {}
    virtual void Layer(const DxfLayer& layer) {}
    virtual void TipoLinea(const DxfTipoLinea& tipo) {}
    virtual void StileTesto(const std::string& nome) {}
    virtual void InizioBlocco(const DxfBlocco& blocco) {} // entities follow until FineBlocco
    virtual void FineBlocco() {}
    virtual void Entita(const DxfEntita& entita) {}
};

// avanzamento(total bytes, bytes read).
void LeggiDxf(std::string_view testo, IDxfRicevitore& ricevitore,
              const std::function<void(long long, long long)>& avanzamento = {});
// The whole drawing (layers, line types, styles, blocks, entities, limits).
DxfDisegno LeggiDisegnoDxf(std::string_view testo);
DxfDisegno CaricaDxf(const std::filesystem::path& file,
                     const std::function<void(long long, long long)>& avanzamento = {});

} // namespace vantor
