// Pools of plain objects, as opposed to scene objects.
#pragma once

#include "framework/services/service.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Brantle::Common {

template <class T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual std::shared_ptr<T> Spawn() = 0;
    virtual bool Despawn(std::shared_ptr<T> obj) = 0;
};

class ICountObserveAble {
public:
    virtual ~ICountObserveAble() = default;
    virtual int CurCount() const = 0;
};

/// An item of a `SafeObjectPool`. Despite their names, both members are about its return.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Whenever the item is handed back.
    virtual void OnSpawned() = 0;

    /// True while the item sits in the pool.
    bool IsSpawned = false;
};

class IPoolType {
public:
    virtual ~IPoolType() = default;
    virtual void Despawn() = 0;
};

template <class T>
class DefaultObjectFactory : public IObjectFactory<T> {
public:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }
};

template <class T>
class CustomObjectFactory : public IObjectFactory<T> {
public:
    using Method = std::function<std::shared_ptr<T>()>;

    explicit CustomObjectFactory(Method factoryMethod) : mFactoryMethod(std::move(factoryMethod)) {}

    std::shared_ptr<T> Create() override { return mFactoryMethod(); }

private:
    Method mFactoryMethod;
};

template <class T>
class Pool : public IPool<T>, public ICountObserveAble {
public:
    /// How many items are waiting.
    int CurCount() const override { return int(mCacheStack.size()); }

    /// The item that was handed back last, or a new one.
    std::shared_ptr<T> Spawn() override {
        if (mCacheStack.empty())
            return mFactory->Create();
        std::shared_ptr<T> item = std::move(mCacheStack.back());
        mCacheStack.pop_back();
        return item;
    }

protected:
    explicit Pool(std::unique_ptr<IObjectFactory<T>> factory) : mFactory(std::move(factory)) {}

    std::unique_ptr<IObjectFactory<T>> mFactory;
    std::vector<std::shared_ptr<T>> mCacheStack;
    int mMaxCount = 12;
};

/// The one pool of its type. It has a limit, and refuses an item that it holds already.
template <std::derived_from<IPoolable> T>
class SafeObjectPool : public Pool<T>, public IService {
public:
    static SafeObjectPool& Instance() { return ServiceProperty<SafeObjectPool>::Instance(); }
    static void Dispose() { ServiceProperty<SafeObjectPool>::Dispose(); }
    void OnAwake() override {}

    void Init(int maxCount, int initCount) {
        SetMaxCacheCount(maxCount);
        if (maxCount > 0)
            initCount = std::min(maxCount, initCount);
        for (int count = this->CurCount(); count < initCount; ++count)
            Despawn(this->mFactory->Create());
    }

    /// 0 or less for no limit.
    int MaxCacheCount() const { return this->mMaxCount; }
    void SetMaxCacheCount(int value) {
        this->mMaxCount = value;
        if (Full())
            this->mCacheStack.resize(value);
    }

    std::shared_ptr<T> Spawn() override {
        std::shared_ptr<T> item = Pool<T>::Spawn();
        item->IsSpawned = false;
        return item;
    }

    /// False when the item was not taken in.
    bool Despawn(std::shared_ptr<T> item) override {
        if (!item || item->IsSpawned)
            return false;
        const bool kept = !Full();
        item->IsSpawned = kept;
        item->OnSpawned();
        if (kept)
            this->mCacheStack.push_back(std::move(item));
        return kept;
    }

private:
    friend ServiceCreator;
    SafeObjectPool() : Pool<T>(std::make_unique<DefaultObjectFactory<T>>()) {}

    bool Full() const { return this->mMaxCount > 0 && this->CurCount() >= this->mMaxCount; }
};

/// Takes back whatever it is given, without a limit.
template <class T>
class SimpleObjectPool : public Pool<T> {
public:
    explicit SimpleObjectPool(typename CustomObjectFactory<T>::Method factoryMethod,
                              std::function<void(T&)> resetMethod = {}, int initCount = 0)
        : Pool<T>(std::make_unique<CustomObjectFactory<T>>(std::move(factoryMethod))),
          mResetMethod(std::move(resetMethod)) {
        for (int i = 0; i < initCount; ++i)
            this->mCacheStack.push_back(this->mFactory->Create());
    }

    bool Despawn(std::shared_ptr<T> obj) override {
        if (mResetMethod && obj)
            mResetMethod(*obj);
        this->mCacheStack.push_back(std::move(obj));
        return true;
    }

private:
    std::function<void(T&)> mResetMethod;
};

} // namespace Brantle::Common
