#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include <QList>
#include <QString>

// The three boxes the game talks through, all built by RunMessageBox: a small
// modal window of our own with French captions whatever the desktop's language.

using TModalResult = std::int32_t;
inline constexpr TModalResult mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7;

enum class TMsgDlgType { mtInformation, mtConfirmation, mtCustom };

// The kinds in this order are the buttons from left to right.
enum class TMsgDlgBtn { mbYes, mbNo, mbOK };
inline constexpr std::array<TMsgDlgBtn, 3> allButtonKinds{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo,
                                                          TMsgDlgBtn::mbOK};

// A set of button kinds; the order in which they are named does not matter.
class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> kinds)
    {
        for (const TMsgDlgBtn kind : kinds)
            m_bits |= bit(kind);
    }

    constexpr bool contains(TMsgDlgBtn kind) const { return (m_bits & bit(kind)) != 0; }

    QList<TMsgDlgBtn> inKindOrder() const
    {
        QList<TMsgDlgBtn> kinds;
        for (const TMsgDlgBtn kind : allButtonKinds)
            if (contains(kind))
                kinds << kind;
        return kinds;
    }

private:
    static constexpr unsigned bit(TMsgDlgBtn kind) { return 1u << unsigned(kind); }
    unsigned m_bits = 0;
};

// The boxes' own namespace: the game's host has operations of the same names.
namespace Boxes {

// Builds the box, runs it modally and returns how it was closed: the code of
// the pressed button, or mrCancel when it was closed without one.
TModalResult RunMessageBox(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);

// Caption the application name, no icon, OK.
void ShowNotice(const QString &text);
// Caption "Information", the information icon, OK.
void ShowInfo(const QString &text);
// Caption "Confirmation", the question icon, "&Oui" and "&Non": mrYes, mrNo or mrCancel.
TModalResult AskYesNo(const QString &text);

} // namespace Boxes
