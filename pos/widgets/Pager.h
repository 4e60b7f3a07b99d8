// The paging containers point1 of the panel pages, with their back and next buttons:
// pointbtn (menu 1, kind 2, goods 3 of the ordering host), pointbtns (seasoning pages:
// 1 sizes, which does not page, 2 groups, 3 items) and pointbtnp (set-meal pages: 2
// groups, 3 items). Every turn ends by refreshing the whole form set.
#pragma once

#include <QFrame>

#include "framework/scmdbtn.h"


namespace orlex::pos {

class Pager : public QFrame {
    Q_OBJECT
public:
    Pager(QWidget* parent, int borderWidth);
    int ppmode = 0;
    framework::scmdbtn* backbtn = nullptr;
    framework::scmdbtn* nextbtn = nullptr;

    // The touch of back (next false) or next; false when a read failed.
    virtual bool turn(bool next) = 0;

protected:
    // The pictures jpg/kvback.bmp and jpg/kvnext.bmp of the host's working folder.
    void showEvent(QShowEvent* event) override;
};

class pointbtn : public Pager {
    Q_OBJECT
public:
    explicit pointbtn(QWidget* parent) : Pager(parent, 1) {}
    bool turn(bool next) override;
};

// The lite form set's pagers: pointbtnt turns the lite menu page (ppmode 1) or the lite
// goods page (2); tapointbtn always turns the taste page. With English texts their
// buttons read "PgUp" and "PgDn" in bold Arial.
class LitePager : public Pager {
    Q_OBJECT
public:
    explicit LitePager(QWidget* parent) : Pager(parent, 1) {}
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
};

class pointbtnt : public LitePager {
    Q_OBJECT
public:
    using LitePager::LitePager;
    bool turn(bool next) override;
};

class tapointbtn : public LitePager {
    Q_OBJECT
public:
    using LitePager::LitePager;
    bool turn(bool next) override;
};

class OptionPager : public Pager {
    Q_OBJECT
public:
    OptionPager(QWidget* parent, int borderWidth, bool setMeal) : Pager(parent, borderWidth), setMeal_(setMeal) {}
    bool turn(bool next) override;

private:
    bool setMeal_;
};

class pointbtns : public OptionPager {
    Q_OBJECT
public:
    explicit pointbtns(QWidget* parent) : OptionPager(parent, 1, false) {}
};

class pointbtnp : public OptionPager {
    Q_OBJECT
public:
    explicit pointbtnp(QWidget* parent) : OptionPager(parent, 0, true) {}
};

}  // namespace orlex::pos
