#include "platform/vantor2/Consolidamento.h"

#include "platform/vantor/Controlli.h"
#include "platform/vantor2/ArchivioBinario.h"

namespace vantor2 {

const Consolidamento_Record& TForm_Editor_Tipologie_Consolidamento::Tipo(int i) const { return vantor::At(tipi_, i); }

int TForm_Editor_Tipologie_Consolidamento::Aggiungi(const Consolidamento_Record& r)
{
    tipi_.push_back(r);
    return static_cast<int>(tipi_.size()) - 1;
}

void TForm_Editor_Tipologie_Consolidamento::Modifica(int i, const Consolidamento_Record& r) { vantor::At(tipi_, i) = r; }

void TForm_Editor_Tipologie_Consolidamento::salvaStream(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, 1);
    a(tipi_);
}

void TForm_Editor_Tipologie_Consolidamento::leggeStream(vantor::TFlusso& f)
{
    std::vector<Consolidamento_Record> t;
    TArchivioLeggi a(f, 1);
    a(t);
    tipi_ = std::move(t);
}

} // namespace vantor2
