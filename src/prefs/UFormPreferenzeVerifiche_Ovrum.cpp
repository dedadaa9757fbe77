// The general-report validation page: whether the hand-calculation data of
// one beam and one column are produced, and which beam and column.
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Each element is chosen through two linked lists, a storey list and the list of that storey's
// elements. The page keeps its own copy of the candidates, and a list index is meaningful only
// against that copy. The record holds storey and filo numbers instead of indexes, so a saved
// choice can be found again when the candidates change.
class TFormPreferenzeVerifiche_Ovrum : public TPagina {
public:
    // One row of a storey list: row i of the control is entry i of the vector. Elenca creates no
    // entry with an empty Elem.
    struct TListaElem {
        int32_t Piano_Num = 0;
        std::string Piano_Nom;
        std::vector<TContestoModello::TElementoValidabile> Elem;
    };

    explicit TFormPreferenzeVerifiche_Ovrum(const TContestoModello& c) : TPagina(TTipoPagina::TP_Ovrum, c)
    {
        Foglio("Validazione", "Validazione");
        const std::string f = "Validazione";
        Spunta("CB_GeneraDati", f, "Genera dati");
        LegaCampo("CB_GeneraDati", CAMPO(Ovrum.EseguiValidita), true);
        Spunta("CB_SelezAuto", f, "Selezione Automatica");
        LegaCampo("CB_SelezAuto", CAMPO(Ovrum.Valid_Auto), true);
        // The four lists start empty, as their entries come from the model when the page is shown.
        // They have no field binding, so Seleziona and LeggeDati carry their values by hand.
        Lista("CB_Piano_Trave", f, "Trave - piano", {});
        Lista("CB_Elem_Trave", f, "Trave", {});
        Lista("CB_Piano_Pilastro", f, "Pilastro - piano", {});
        Lista("CB_Elem_Pilastro", f, "Pilastro", {});
    }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        // The candidates are rebuilt before the selection, because Seleziona and later Click and
        // LeggeDati all index into them.
        lista_trave = Elenca(c_.TraviValidabili);
        lista_pilas = Elenca(c_.PilastriValidabili);
        Seleziona("CB_Piano_Trave", "CB_Elem_Trave", lista_trave, p.Ovrum.Valid_Trave_Piano, p.Ovrum.Valid_Trave_Filoi,
                  p.Ovrum.Valid_Trave_Filof, false);
        Seleziona("CB_Piano_Pilastro", "CB_Elem_Pilastro", lista_pilas, p.Ovrum.Valid_Pilastro_Piano,
                  p.Ovrum.Valid_Pilastro_Filo, 0, true);
        C("CB_GeneraDati").spunta = p.Ovrum.EseguiValidita;
        // The first call enables or disables CB_SelezAuto from CB_GeneraDati, which the next line
        // needs; the second applies the final tick to the element lists. With EseguiValidita false
        // and Valid_Auto true, the automatic box is shown unticked.
        AttivaEdit();
        C("CB_SelezAuto").spunta = p.Ovrum.Valid_Auto && C("CB_SelezAuto").abilitato;
        AttivaEdit();
    }

    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        TPagina::LeggeDati(p);
        // Yields null unless both indexes point at an existing entry, which covers the -1 of an
        // empty list. The pointer refers into the page's own vector, so it holds until the
        // candidates are rebuilt.
        auto scelto = [&](const char* piano, const char* elem, const std::vector<TListaElem>& l)
            -> const TContestoModello::TElementoValidabile* {
            const int i = C(piano).indice, j = C(elem).indice;
            if (i < 0 || i >= static_cast<int>(l.size()) || j < 0 || j >= static_cast<int>(l[i].Elem.size()))
                return nullptr;
            return &l[i].Elem[j];
        };
        if (const auto* t = scelto("CB_Piano_Trave", "CB_Elem_Trave", lista_trave)) {
            p.Ovrum.Valid_Trave_Filoi = t->FiloI;
            p.Ovrum.Valid_Trave_Filof = t->FiloF;
            // The storey number is stored, not the row. If only storeys 1 and 3 have beams, row 1
            // stores 3.
            p.Ovrum.Valid_Trave_Piano = lista_trave[C("CB_Piano_Trave").indice].Piano_Num;
        } else {
            // Zero stands for no choice. Elenca numbers storeys from 1, so a saved storey 0
            // matches no row and the next display falls back to the first one.
            p.Ovrum.Valid_Trave_Filoi = p.Ovrum.Valid_Trave_Filof = p.Ovrum.Valid_Trave_Piano = 0;
        }
        if (const auto* c = scelto("CB_Piano_Pilastro", "CB_Elem_Pilastro", lista_pilas)) {
            p.Ovrum.Valid_Pilastro_Filo = c->FiloI;
            p.Ovrum.Valid_Pilastro_Piano = lista_pilas[C("CB_Piano_Pilastro").indice].Piano_Num;
        } else {
            p.Ovrum.Valid_Pilastro_Filo = p.Ovrum.Valid_Pilastro_Piano = 0;
        }
    }

    void AttivaEdit() override
    {
        const bool gen = C("CB_GeneraDati").spunta;
        C("CB_SelezAuto").abilitato = gen;
        // The tick is cleared as well as disabled, so switching generation off and on again leaves
        // automatic selection off.
        if (!gen)
            C("CB_SelezAuto").spunta = false;
        Abilita({"CB_Piano_Trave", "CB_Piano_Pilastro"}, gen);
        // Automatic selection locks the element lists but leaves the storey lists usable.
        Abilita({"CB_Elem_Trave", "CB_Elem_Pilastro"}, gen && !C("CB_SelezAuto").spunta);
    }

protected:
    void Click(const std::string& nome) override
    {
        // A new storey makes the old element list invalid, so it is refilled and its first element
        // selected. AttivaEdit runs for every click, as either check box may be the one clicked.
        if (nome == "CB_Piano_Trave")
            Riempi("CB_Elem_Trave", lista_trave, C(nome).indice);
        if (nome == "CB_Piano_Pilastro")
            Riempi("CB_Elem_Pilastro", lista_pilas, C(nome).indice);
        AttivaEdit();
    }

private:
    std::vector<TListaElem> Elenca(const std::map<int, std::vector<TContestoModello::TElementoValidabile>>& m) const
    {
        std::vector<TListaElem> l;
        for (int piano = 1; piano <= c_.NumPiani; ++piano) {
            const auto it = m.find(piano);
            // Storeys without candidates are skipped, so each row offered has at least one
            // element. Map keys below 1 or above NumPiani are never looked up.
            if (it == m.end() || it->second.empty())
                continue;
            l.push_back({piano, c_.NomePiano(piano), it->second});
        }
        return l;
    }
    void Riempi(const char* elem, const std::vector<TListaElem>& l, int i)
    {
        TControllo& e = C(elem);
        e.voci.clear();
        if (i >= 0 && i < static_cast<int>(l.size()))
            for (const auto& x : l[i].Elem)
                e.voci.push_back(x.Nome);
        // The first entry is selected, or -1 when there is none, so the index never points past
        // the new list.
        e.indice = e.voci.empty() ? -1 : 0;
    }
    void Seleziona(const char* piano, const char* elem, const std::vector<TListaElem>& l, int32_t pianoSalvato,
                   int32_t filoI, int32_t filoF, bool pilastro)
    {
        TControllo& cp = C(piano);
        cp.voci.clear();
        for (const auto& x : l)
            cp.voci.push_back(x.Piano_Nom);
        // The first storey and its first element are set as a fallback before the search. An
        // unknown storey leaves that fallback; a known storey with an unknown element gives the
        // first element of that storey. With rows for storeys 1 and 3 and a saved storey 3, row 1
        // is selected and its elements are searched.
        cp.indice = cp.voci.empty() ? -1 : 0;
        Riempi(elem, l, cp.indice);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].Piano_Num == pianoSalvato) {
                cp.indice = static_cast<int>(i);
                Riempi(elem, l, cp.indice);
                for (std::size_t j = 0; j < l[i].Elem.size(); ++j)
                    if (l[i].Elem[j].FiloI == filoI && (pilastro || l[i].Elem[j].FiloF == filoF)) {
                        C(elem).indice = static_cast<int>(j);
                        break;
                    }
                break;
            }
    }

    // Must stay in step with the entries shown in the four lists; both are refreshed together in
    // VisualizzaDati.
    std::vector<TListaElem> lista_trave, lista_pilas;
};

} // namespace

std::unique_ptr<TFramePrefVer> CreaPaginaOvrum(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Ovrum>(c);
}

} // namespace prefs
