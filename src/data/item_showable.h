// An item of the hangar's lists: a ship, a drone or a card, as it stood when the list was made.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

class IItemShowable {
public:
    virtual ~IItemShowable() = default;

    virtual int OrderInList() const = 0;
    virtual SpritePath IconShow() const = 0;
    virtual std::string NameShow() const = 0;
    virtual std::string DescriptionShow() const = 0;
    virtual int NumberStarShow() const = 0;
    virtual std::string LevelShow() const = 0;
    virtual std::string Info() const = 0;
    virtual std::string GetBonusLevel() const = 0;
    virtual std::string GetShortInfo() const = 0;
    virtual ::CardType CardType() const = 0;
    virtual bool IsEquip() const = 0;
    virtual int BorderShow() const = 0;

    bool IsSelected = false;
};

using ItemShowList = std::vector<std::shared_ptr<IItemShowable>>;
