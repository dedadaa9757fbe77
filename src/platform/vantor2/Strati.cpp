#include "platform/vantor2/Strati.h"

#include "platform/vantor/Codifica.h"

namespace vantor2 {

std::string TStrato::TestoDescrizione() const
{
    std::string t;
    for (int i = 1; i <= RigheDescrizione; ++i) t += Descrizione[i];
    return t;
}

void TStrato::ImpostaDescrizione(const std::string& testo)
{
    Descrizione = {};
    std::size_t k = 0;
    for (int i = 1; i <= RigheDescrizione && k < testo.size(); ++i) {
        // A line ends at 40 characters (one byte each in the file's code page).
        for (int n = 0; n < CaratteriRigaDescrizione && k < testo.size(); ++n) {
            const char32_t c = vantor::LeggiCarattereUtf8(testo, k);
            vantor::AggiungiUtf8(Descrizione[i], c);
        }
    }
}

void TEditorStrati::salvaStream(vantor::TFlusso& f) const
{
    ImmagineDi(dati_).Scrivi(f);
}

void TEditorStrati::leggeStream(vantor::TFlusso& f)
{
    vantor::TImmagineByte<TDatiStrati::Dimensione> img;
    img.Leggi(f);
    TDatiStrati d = DaImmagine<TDatiStrati>(img);
    if (d.NumColonne < 0 || d.NumColonne > TDatiStrati::MaxColonne)
        throw vantor::EFileDanneggiato("Dati della stratigrafia danneggiati: " + std::to_string(d.NumColonne) +
                                       " colonne stratigrafiche");
    dati_ = std::move(d);
}

const TColStrato& TEditorStrati::getColonna(int i) const
{
    if (i < 1 || i > dati_.NumColonne)
        vantor::LanciaRangeError(i, 1, dati_.NumColonne);
    return dati_.Colonne[i];
}

int TEditorStrati::aggiungiColonna(const TColStrato& c)
{
    if (dati_.NumColonne >= TDatiStrati::MaxColonne)
        throw vantor::EMovra("Si possono definire al massimo 10 colonne stratigrafiche");
    if (c.NumStrati > TColStrato::MaxStrati)
        throw vantor::EMovra("Una colonna stratigrafica ha al massimo 50 strati");
    dati_.Colonne[++dati_.NumColonne] = c;
    return dati_.NumColonne;
}

void TEditorStrati::modificaColonna(int i, const TColStrato& c)
{
    getColonna(i);
    if (c.NumStrati > TColStrato::MaxStrati)
        throw vantor::EMovra("Una colonna stratigrafica ha al massimo 50 strati");
    dati_.Colonne[i] = c;
}

void TEditorStrati::eliminaColonna(int i)
{
    getColonna(i);
    for (int k = i; k < dati_.NumColonne; ++k)
        dati_.Colonne[k] = dati_.Colonne[k + 1];
    dati_.Colonne[dati_.NumColonne] = TColStrato{};
    --dati_.NumColonne;
}

std::vector<std::string> TEditorStrati::caricaListaNomiColonne() const
{
    std::vector<std::string> r;
    for (int i = 1; i <= dati_.NumColonne; ++i)
        r.push_back(dati_.Colonne[i].Nome);
    return r;
}

double TEditorTipologiePlintiDialog::getPesoCorpo(int tipo) const
{
    const auto& t = getTipo(tipo);
    return static_cast<double>(t.B) * t.L * t.H * 1e-6 * 2500.0;
}

} // namespace vantor2
